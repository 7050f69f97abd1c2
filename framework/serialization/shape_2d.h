#pragma once

#include <vector>

#include "framework/serialization/serializable.h"

namespace Ondrix::Utilities {

// A list of points that can be stored.
class Shape2D : public Serialization::ISerializable {
 public:
  static void Describe(Type<Shape2D>& type);

  auto begin() const { return points.begin(); }
  auto end() const { return points.end(); }

  void Serialize(Serialization::Writer& writer) const override;
  void Deserialize(const Serialization::Reader& reader) override;

  std::vector<Vector2> points;
};

}  // namespace Ondrix::Utilities
