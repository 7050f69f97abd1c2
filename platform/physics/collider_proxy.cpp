/*
 * Mirrors one enabled collider as a Bullet collision object. `Follow` copies its shape and pose,
 * `SyncObstacle` decides whether the object belongs in Bullet's world, and `Overlaps` tests two
 * proxies directly, whether or not they are in that world.
 */
#include "platform/physics/collider_proxy.h"

#include "platform/scene/scene_object.h"

namespace platform {
namespace {

// Bullet can also report points of shapes that are merely close, with a distance above 0. Only
// touching or sinking in counts as an overlap.
struct OverlapTest final : btCollisionWorld::ContactResultCallback {
  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                           const btCollisionObjectWrapper*, int, int) override {
    overlaps = overlaps || point.getDistance() <= 0;
    return 0;
  }

  bool overlaps = false;
};

}  // namespace

ColliderProxy::ColliderProxy(Collider& collider, btCollisionWorld& world) : collider_(collider), world_(world) {
  // Contacts lead back to the collider through this number: `World` looks it up among its proxies.
  object_.setUserIndex(collider.serial());
  object_.setCollisionShape(shape_.get());
  object_.setActivationState(ISLAND_SLEEPING);
  // Bullet multiplies the values of both parties, so these leave the matter to the body.
  object_.setFriction(1);
  object_.setRestitution(1);
}

Layer ColliderProxy::layer() const { return collider_->object().layer; }

void ColliderProxy::Follow() {
  const Transform& transform = collider_->transform();
  const bool wasReshaped = shape_.Set(collider_->geometry());
  // Before the first call `followedVersion_` is empty and equals no version, so a new proxy gets
  // its place even if its shape matches the default.
  if (!wasReshaped && followedVersion_ == transform.version()) return;
  followedVersion_ = transform.version();

  object_.setCollisionShape(shape_.get());
  object_.setWorldTransform(shape_.Place(transform.position(), transform.rotation(), collider_->isPlanar()));
  shape_.get()->getAabb(object_.getWorldTransform(), min_, max_);
  // The world does not refresh the bounds of resting objects by itself, so a moved obstacle would
  // still be met at its old place.
  if (filter_) world_.updateSingleAabb(&object_);
}

void ColliderProxy::SyncObstacle() {
  const Collider& collider = *collider_;
  // Debris that does not fly is part of a figure. There are hundreds, and clips move them all the time.
  if (collider.object().layer == Layer::Debris || collider.isTrigger || collider.isOnSimulatedBody())
    return LeaveWorld();

  const auto filter = CollisionFilter::For(layer(), false, collider.isPlanar());
  // Bullet takes group and mask only when an object is added, so a change of layer means leaving
  // and joining again.
  if (filter_ != filter) LeaveWorld();
  if (filter.mask == 0) return;
  Follow();
  // `filter_` was empty if the object is not in the world yet. `Follow` comes first, so that it
  // joins at its proper place.
  if (!std::exchange(filter_, filter)) world_.addCollisionObject(&object_, filter.group, filter.mask);
}

bool ColliderProxy::Overlaps(ColliderProxy& other) {
  if (!TestAabbAgainstAabb2(min_, max_, other.min_, other.max_)) return false;
  // Triggers stay out of the world, where the filter would apply, so the rules on layers and
  // planes are checked here. Colliders of one object do not meet.
  if (!LayersMetBy(layer()).Contains(other.layer()) || collider_->isPlanar() != other.collider_->isPlanar() ||
      &collider_->object() == &other.collider_->object()) {
    return false;
  }
  OverlapTest test;
  world_.contactPairTest(&object_, &other.object_, test);
  return test.overlaps;
}

void ColliderProxy::LeaveWorld() {
  // Does nothing for an object that is not in the world, so the destructor may call it in either
  // state.
  if (std::exchange(filter_, std::nullopt)) world_.removeCollisionObject(&object_);
}

}  // namespace platform
