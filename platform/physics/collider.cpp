/*
 * Turns the fields of each collider type into a `Geometry` in world units, and registers the
 * collider with physics for as long as it is enabled. The geometry is computed afresh from the
 * transform's scale at each call, so nothing here has to notice a change.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

// Rises with each enabling, which lets `World` append new colliders and still find them by binary
// search.
int lastSerial = 0;

}  // namespace

void Collider::Describe(Type<Collider>& type) {
  type.Base<Component>().Field("center", &Collider::center).Field("isTrigger", &Collider::isTrigger);
}

bool Collider::isOnSimulatedBody() const { return body_ && body_->isSimulated(); }

void Collider::OnEnable() {
  body_ = GetComponent<RigidBody>();
  // Has to come before `physics::Add`, because the proxy copies the serial when it is built.
  serial_ = ++lastSerial;
  physics::Add(*this);
}

void Collider::OnDisable() { physics::Remove(*this); }

void BoxCollider::Describe(Type<BoxCollider>& type) { type.Base<Collider>().Field("size", &BoxCollider::size); }

void BoxCollider::FitToMesh() {
  const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
  if (renderer && renderer->mesh) {
    center = renderer->mesh->bounds().center();
    size = renderer->mesh->bounds().size();
  } else {
    size = Vector3(1);
  }
}

Collider::Geometry BoxCollider::geometry() const {
  const Vector3 scale = transform().worldScale();
  // A negative scale mirrors the offset but must not give a negative size. Size (2, 2, 2) at scale
  // (-3, 1, 1) has the half size (3, 1, 1).
  return {.halfSize = glm::abs(size * scale) / 2.0f, .offset = center * scale};
}

void BoxCollider::Awake() {
  // Only a size of exactly zero on all axes counts as missing. The fit then replaces `center` too,
  // if there is a mesh.
  if (size == Vector3()) FitToMesh();
}

void SphereCollider::Describe(Type<SphereCollider>& type) {
  type.Base<Collider>().Field("radius", &SphereCollider::radius);
}

Collider::Geometry SphereCollider::geometry() const {
  const Vector3 scale = transform().worldScale();
  const Vector3 radii = glm::abs(radius * scale);
  // Bullet's sphere has a single radius, so 0.5 at scale (1, 4, 2) gives 2 on every axis.
  return {.isRound = true, .halfSize = Vector3(std::max({radii.x, radii.y, radii.z})), .offset = center * scale};
}

void Collider2D::Describe(Type<Collider2D>& type) { type.Base<Collider>(); }

void BoxCollider2D::Describe(Type<BoxCollider2D>& type) { type.Base<Collider2D>().Field("size", &BoxCollider2D::size); }

Collider::Geometry BoxCollider2D::geometry() const {
  const Vector3 scale = transform().worldScale();
  // A size of (4, 2) at scale 1 gives the halves 2 and 1 and a half depth of 3, longer than
  // either.
  const Vector2 half = glm::abs(size * Vector2(scale)) / 2.0f;
  // So deep that the shortest way out of it always lies in the plane.
  return {.halfSize = Vector3(half, half.x + half.y), .offset = center * scale};
}

void CircleCollider2D::Describe(Type<CircleCollider2D>& type) {
  type.Base<Collider2D>().Field("radius", &CircleCollider2D::radius);
}

Collider::Geometry CircleCollider2D::geometry() const {
  const Vector3 scale = transform().worldScale();
  const Vector3 radii = glm::abs(radius * scale);
  // Unlike the sphere, it leaves the Z scale out, which has no meaning in the plane.
  return {.isRound = true, .halfSize = Vector3(std::max(radii.x, radii.y)), .offset = center * scale};
}

}  // namespace platform
