/*
 * Holds a body's motion and decides when physics simulates it: while it is enabled and not
 * kinematic. Impulses change `velocity` at once, while torque and carrying are gathered in pending
 * fields for `SimulatedBody` to read.
 */
#include "platform/physics/rigid_body.h"

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene_object.h"

namespace platform {

void RigidBody::Describe(Type<RigidBody>& type) {
  type.Base<Component>()
      .Field("mass", &RigidBody::mass)
      .Field("isKinematic", &RigidBody::isKinematic, &RigidBody::set_isKinematic)
      .Field("useGravity", &RigidBody::useGravity)
      .Field("drag", &RigidBody::drag)
      .Field("angularDrag", &RigidBody::angularDrag)
      .Field("friction", &RigidBody::friction)
      .Field("bounciness", &RigidBody::bounciness)
      .Field("maxAngularSpeed", &RigidBody::maxAngularSpeed)
      .State("velocity", &RigidBody::velocity)
      .State("angularVelocity", &RigidBody::angularVelocity);
}

void RigidBody::set_isKinematic(bool isKinematic) {
  isKinematic_ = isKinematic;
  if (isKinematic) velocity = angularVelocity = pendingTorqueImpulse_ = {};
  // Content may set this before the body is enabled. It then stays out of physics until
  // `OnEnable`.
  SetSimulated(isActiveAndEnabled() && !isKinematic);
}

void RigidBody::AddImpulse(Vector3 impulse) {
  // An impulse of 10 on a mass of 2 adds 5 to the speed. `OnLoaded` rejects a loaded mass of 0 or
  // below.
  if (!isKinematic_) velocity += impulse / mass;
}

void RigidBody::AddTorqueImpulse(Vector3 impulse) {
  if (!isKinematic_) pendingTorqueImpulse_ += impulse;
}

void RigidBody::Carry(Quaternion turn, Vector3 shift) {
  if (!isSimulated_) return;
  velocity = turn * velocity;
  angularVelocity = turn * angularVelocity;
  pendingTurn_ = turn * pendingTurn_;
  // The new turn also applies to the shift still waiting: (1, 0, 0), turned a quarter about Z and
  // shifted by (0, 0, 2), becomes (0, 1, 2).
  pendingShift_ = turn * pendingShift_ + shift;
}

void RigidBody::OnLoaded() {
  if (mass <= 0) throw ContentError("the mass of '" + object().Path() + "' must be above 0");
}

void RigidBody::OnEnable() {
  for (std::size_t index = 0; index < object().componentCount(); ++index) {
    // Reaches colliders that were enabled before this body existed and so found none.
    if (auto* collider = dynamic_cast<Collider*>(&object().component(index))) collider->body_ = this;
  }
  SetSimulated(!isKinematic_);
}

void RigidBody::SetSimulated(bool isSimulated) {
  // Returns early when nothing changes, so a body is not added to physics twice.
  if (std::exchange(isSimulated_, isSimulated) == isSimulated) return;
  isSimulated ? physics::Add(*this) : physics::Remove(*this);
}

void RigidBody2D::Describe(Type<RigidBody2D>& type) { type.Base<RigidBody>(); }

}  // namespace platform
