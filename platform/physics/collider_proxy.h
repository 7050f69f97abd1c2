#pragma once

#include <cstdint>
#include <optional>

#include "platform/physics/bullet_shape.h"

namespace platform {

// An enabled collider at the place of its transform. Private to platform/physics.
class ColliderProxy {
 public:
  ColliderProxy(Collider& collider, btCollisionWorld& world);
  ~ColliderProxy() { LeaveWorld(); }
  ColliderProxy(const ColliderProxy&) = delete;
  ColliderProxy& operator=(const ColliderProxy&) = delete;

  Ref<Collider> component() const { return collider_; }
  int serial() const { return object_.getUserIndex(); }
  Layer layer() const;

  // Catches up with the transform and the collider's fields.
  void Follow();
  // Keeps it in Bullet's world exactly while it stands in the way of bodies.
  void SyncObstacle();
  // As of the last `Follow` of both.
  bool Overlaps(ColliderProxy& other);

 private:
  void LeaveWorld();

  Ref<Collider> collider_;
  btCollisionWorld& world_;
  BulletShape shape_;
  btCollisionObject object_;
  btVector3 min_, max_;
  std::optional<std::uint32_t> followedVersion_;
  std::optional<CollisionFilter> filter_;  // set while it is in the world
};

}  // namespace platform
