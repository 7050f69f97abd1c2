#pragma once

#include <mutex>
#include <string>

#include "framework/core/single_call_event.h"
#include "framework/dormant/spaces/game_entity.h"
#include "framework/dormant/spaces/space_monitor_object.h"

namespace Ondrix::Spaces {

// An entity with a place, a velocity, a size and a direction in its world, and a body in the scene that shows it. The
// state may be read and written from any thread: each access takes the item's lock.
class SpacePhysicalItem : public GameEntity {
 public:
  static void Describe(Type<SpacePhysicalItem>& type);

  // `bodyName` names a template of the asset registry. Without one, a body set beforehand is kept.
  explicit SpacePhysicalItem(std::string bodyName = {}) : bodyName(std::move(bodyName)) {}

  // In world units.
  virtual Vector2 position() const;
  // Raises `onChangePosition` while it still holds the lock.
  virtual void set_position(Vector2 position);
  // Units a second.
  virtual Vector2 velocity() const;
  virtual void set_velocity(Vector2 velocity);
  // The body's scale.
  virtual float size() const;
  virtual void set_size(float size);
  // Degrees, counter-clockwise about the axis out of the screen.
  virtual float direction() const;
  virtual void set_direction(float direction);

  // A copy of the template `bodyName`, in the item's context.
  virtual Ref<SpaceMonitorObject> EmitBody();
  // For a subclass that also implements `Jobs::IVisibilitySpecified`.
  virtual float GetVisibleSize() const { return size(); }
  virtual void OnVisible() { isVisible_ = true; }
  virtual void OnInvisible() { isVisible_ = false; }
  bool isVisible() const { return isVisible_; }

  void OnEnable() override;
  void OnDisable() override;
  // The entity's entries, then "body", "position" and "direction" where they are not empty.
  void Serialize(Serialization::Writer& writer) const override;
  // Straight into the fields: no lock, no `onChangePosition`.
  void Deserialize(const Serialization::Reader& reader) override;
  void OnKill() override;
  // Emits the body under the space's root, and joins every job of the space that takes it.
  void OnAddToSpace(Space& space) override;
  void OnRemoveFromSpace(Space& space) override;

  // Re-entrant, so that a handler of `onChangePosition` may read the item again.
  mutable std::recursive_mutex locker;
  Event<SpacePhysicalItem&> onChangePosition;
  std::string bodyName;
  Ref<SpaceMonitorObject> body;
  // Each runs once, when the body has been emitted.
  SingleCallEvent<Ref<SpaceMonitorObject>> onEmitBody;

 protected:
  template <class T>
  T Locked(const T& field) const {
    const std::lock_guard lock(locker);
    return field;
  }

 private:
  Vector2 position_{0};
  Vector2 velocity_{0};
  float size_ = 1;
  float direction_ = 0;
  bool isVisible_ = true;
};

// An item that only shows its body.
class SpacePhysicalBody : public SpacePhysicalItem {
 public:
  static void Describe(Type<SpacePhysicalBody>& type) { type.Base<SpacePhysicalItem>(); }

  explicit SpacePhysicalBody(std::string bodyName = {}) : SpacePhysicalItem(std::move(bodyName)) {}
};

// An item that goes wherever another one goes, at its speed. It keeps its own direction.
class SpacePhysicalItemLinked : public SpacePhysicalItem, public Jobs::ISelfUpdate {
 public:
  static void Describe(Type<SpacePhysicalItemLinked>& type);

  explicit SpacePhysicalItemLinked(std::string bodyName = {}) : SpacePhysicalItem(std::move(bodyName)) {}

  void Link(Ref<SpacePhysicalItem> item) { link = item; }
  // Brings the linked item up to date first.
  void UpdateFrame(Jobs::Updater& updater) override;

  Ref<SpacePhysicalItem> link;
};

}  // namespace Ondrix::Spaces
