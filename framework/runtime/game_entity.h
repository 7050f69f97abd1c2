#pragma once

#include <optional>
#include <string>

#include "framework/core/values/krandom.h"
#include "framework/runtime/content/live_context.h"
#include "framework/runtime/jobs/self_update.h"
#include "framework/runtime/space_interfaces.h"

namespace Ondrix {

namespace Serialization {
class Reader;
class Writer;
}  // namespace Serialization

// A plain object that lives in a space. Killing does not free it, and its owner must not while `Kill` runs.
class GameEntity : public Object, public ContentManager::ILiveContexted, public virtual Jobs::UpdateState {
 public:
  // Made from the main generator on first use.
  Utilities::KRandom& random();

  bool enabled() const { return _enabled; }
  void set_enabled(bool enabled);
  virtual void OnEnable() {}
  virtual void OnDisable() {}

  virtual void Create() { Complete(); }
  virtual void Complete() {}
  void Initialize() final {}

  // A subclass writes its entries after these.
  virtual void Serialize(Serialization::Writer& writer) const;
  virtual void Deserialize(const Serialization::Reader& reader);
  virtual std::string ToString();

  // Acts once. The entity is still alive during `onKill` and `OnKill`.
  void Kill() final;
  virtual void OnKill() {}
  bool IsAlive() const { return !isKilled_; }
  explicit operator bool() const { return IsAlive(); }
  bool EqualContent(Ref<ILiveContexted> other) const final { return IsAlive() && other == this; }

  bool readyForUpdate() const final { return enabled(); }
  void set_readyForUpdate(bool isReady) final { set_enabled(isReady); }
  void MakeUnupdated() final;

  // For the space. An override calls the base.
  virtual void OnAddToSpace(Spaces::ISpace& space);
  virtual void OnRemoveFromSpace(Spaces::ISpace& space);

  std::string name;
  Ref<Spaces::ISpace> space;
  Event<> onKill;
  // These three are for subclasses to raise.
  Event<GameEntity&> onAddChild;
  Event<GameEntity&> onRemoveChild;
  Event<> onRemoveFromSpace;

 protected:
  GameEntity() = default;

 private:
  std::optional<Utilities::KRandom> _random;
  bool _enabled = false;
  bool isDying_ = false;
  bool isKilled_ = false;
};

}  // namespace Ondrix
