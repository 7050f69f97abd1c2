#pragma once

#include <string>

#include "framework/serialization/storage.h"

namespace Ondrix::Integrations {

// A service plug-in. Which ones there are, and their settings, is in content/Data/Integrations.txt. A plug-in's
// `Describe` says `Base<Integration>()`.
class Integration : public Serialization::ISerializable {
 public:
  static void Describe(Type<Integration>& type);

  // Read at its first use, and kept for good.
  static Serialization::Storage<Integration>& storage();
  // A launch method: starts every record in the list's order, active or not.
  static void InitializeOnLoad();

  virtual void Initialize() {}
  virtual std::string GetName() const = 0;

  // An override calls these first.
  void Serialize(Serialization::Writer& writer) const override;
  void Deserialize(const Serialization::Reader& reader) override;

  // The services skip a plug-in that is not. A stored record is active only when it says so.
  bool active = true;
};

}  // namespace Ondrix::Integrations
