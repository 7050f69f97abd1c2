#pragma once

#include <btBulletDynamicsCommon.h>

#include <variant>

#include "platform/physics/collider.h"
#include "platform/scene/layers.h"

// What bodies and obstacles share on Bullet's side. Private to platform/physics.
namespace platform {

inline btVector3 ToBullet(Vector3 vector) { return {vector.x, vector.y, vector.z}; }
inline btQuaternion ToBullet(Quaternion rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
inline Vector3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }
inline Quaternion FromBullet(const btQuaternion& rotation) {
  return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

// The rule is symmetric.
LayerMask LayersMetBy(Layer layer);

// Two objects collide when the group of each is in the mask of the other.
struct CollisionFilter {
  static CollisionFilter For(Layer layer, bool isSimulated, bool isPlanar);

  int group = 0;
  int mask = 0;

  bool operator==(const CollisionFilter&) const = default;
};

// A box or a sphere that can change in place.
class BulletShape {
 public:
  btCollisionShape* get();
  const Collider::Geometry& geometry() const { return geometry_; }
  // Returns whether that was a change.
  bool Set(const Collider::Geometry& geometry);
  // Where its centre is for an object with this pose. Planar shapes all lie at Z = 0.
  btTransform Place(Vector3 position, Quaternion rotation, bool isPlanar) const;

 private:
  Collider::Geometry geometry_{.isRound = true, .halfSize = Vector3(1)};
  std::variant<btSphereShape, btBoxShape> shape_{std::in_place_type<btSphereShape>, 1.0f};
};

}  // namespace platform
