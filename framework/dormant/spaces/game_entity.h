#pragma once

#include <optional>
#include <string>

#include "framework/core/values/krandom.h"
#include "framework/runtime/content/live_context.h"
#include "framework/runtime/jobs/self_update.h"
#include "framework/serialization/serializable.h"

namespace Ondrix {

namespace Spaces {
class Space;
}

// A plain object that lives in a space. Killing does not free it, and its owner must not while `Kill` runs.
class GameEntity : public Object,
                   public ContentManager::ILiveContexted,
                   public Serialization::ISerializable,
                   public virtual Jobs::UpdateState {
 public:
  static void Describe(Type<GameEntity>& type);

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
  void Serialize(Serialization::Writer& writer) const override;
  void Deserialize(const Serialization::Reader& reader) override;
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
  virtual void OnAddToSpace(Spaces::Space& space);
  virtual void OnRemoveFromSpace(Spaces::Space& space);

  std::string name;
  Ref<Spaces::Space> space;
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
