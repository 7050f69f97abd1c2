/*
 * Translates colliders and layers into Bullet's terms. `LayersMetBy` is the one table of which
 * layers meet, and `CollisionFilter::For` packs it into the group and mask bits that Bullet
 * compares. `BulletShape` keeps the last geometry beside the shape built from it, so that it
 * rebuilds only on a change.
 */
#include "platform/physics/bullet_shape.h"

namespace platform {
namespace {

// The four sets take 28 bits, which fit in an int. A layer whose bit lies beyond the seventh would
// spill into the next set.
constexpr int kLayerBits = 7;
// A flat or vanished shape would have no inertia.
constexpr float kSmallestHalfSize = 0.05f;

}  // namespace

LayerMask LayersMetBy(Layer layer) {
  switch (layer) {
    case Layer::Default:
    case Layer::Player: return {Layer::Default, Layer::Player, Layer::Ground};
    case Layer::Ground: return {Layer::Default, Layer::Player, Layer::Ground, Layer::Debris};
    case Layer::Debris: return {Layer::Ground};
    case Layer::UI:
    case Layer::Preview: break;
  }
  return {};
}

// Bodies and obstacles, in space and in the plane, each have a set of bits, one for every layer.
CollisionFilter CollisionFilter::For(Layer layer, bool isSimulated, bool isPlanar) {
  // Planar bodies start at bit 14 and planar obstacles at bit 21. An obstacle's mask names bodies
  // only, so two obstacles never form a pair.
  const int bodies = isPlanar ? 2 * kLayerBits : 0;
  const int obstacles = bodies + kLayerBits;
  const int own = static_cast<int>(LayerMask{layer}.bits());
  const int met = static_cast<int>(LayersMetBy(layer).bits());
  if (isSimulated) return {own << bodies, met << bodies | met << obstacles};
  return {own << obstacles, met << bodies};
}

// `Set` can replace the shape, so fetch the pointer again after it returns true.
btCollisionShape* BulletShape::get() {
  return std::visit([](btCollisionShape& shape) { return &shape; }, shape_);
}

bool BulletShape::Set(const Collider::Geometry& geometry) {
  if (geometry == geometry_) return false;
  geometry_ = geometry;
  // Only the shape is clamped. `geometry_` keeps the values as given, or a flat collider would
  // count as changed at every call.
  const Vector3 halfSize = glm::max(geometry.halfSize, kSmallestHalfSize);
  if (geometry.isRound) {
    shape_.emplace<btSphereShape>(halfSize.x);
  } else {
    shape_.emplace<btBoxShape>(ToBullet(halfSize));
  }
  return true;
}

btTransform BulletShape::Place(Vector3 position, Quaternion rotation, bool isPlanar) const {
  Vector3 center = position + rotation * geometry_.offset;
  if (isPlanar) center.z = 0;
  return btTransform(ToBullet(rotation), ToBullet(center));
}

}  // namespace platform
