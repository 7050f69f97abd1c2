/*
 * Carries one rigid body through a physics step and back to its transform. BeginStep takes over
 * outside changes, loads shape, mass and velocities into the Bullet body and puts it into the
 * world; once the world has stepped, EndStep reads the result back. Show then blends previous_ and
 * current_ into the transform and notes what it wrote, which is how FollowTeleport later tells a
 * pose set by someone else from its own.
 */
#include "platform/physics/simulated_body.h"

#include <cmath>

#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

// Without a fitting collider the body still needs a shape, as its inertia is worked out from one.
constexpr Collider::Geometry kWithoutCollider{.isRound = true, .halfSize = Vector3(1)};

Vector3 Faded(Vector3 velocity, float rate) { return velocity * std::exp(-rate * time::kFixedDelta); }

Vector3 Capped(Vector3 vector, float limit) {
  const float length = glm::length(vector);
  return length > limit ? vector * (limit / length) : vector;
}

}  // namespace

SimulatedBody::SimulatedBody(RigidBody& body, btDiscreteDynamicsWorld& world)
    : body_(body), world_(world), bullet_(1, nullptr, shape_.get()) {
  bullet_.setActivationState(DISABLE_DEACTIVATION);
  // Otherwise addRigidBody would replace the gravity that BeginStep sets just before the body
  // joins.
  bullet_.setFlags(BT_DISABLE_WORLD_GRAVITY);
  if (body.isPlanar()) {
    bullet_.setLinearFactor({1, 1, 0});
    bullet_.setAngularFactor({0, 0, 1});
  }
}

int SimulatedBody::depth() const {
  int depth = 0;
  for (Ref<Transform> level = body_->transform().parent(); level; level = level->parent()) ++depth;
  return depth;
}

void SimulatedBody::FollowTeleport() {
  const Quaternion turn = std::exchange(body_->pendingTurn_, {});
  const Vector3 shift = std::exchange(body_->pendingShift_, {});
  // The turn is about the world's origin and comes before the shift. All three poses move alike,
  // so the blend between them is carried along unbroken.
  for (Pose* pose : {&previous_, &current_, &shown_}) *pose = {turn * pose->position + shift, turn * pose->rotation};

  const Transform& transform = body_->transform();
  // The local pose is compared, so a moving parent does not count as a teleport. Before the first
  // Show, shownLocally_ is empty and equals no pose.
  if (shownLocally_ == Pose{transform.localPosition(), transform.localRotation()} &&
      shownUnder_ == transform.parent()) {
    return;
  }
  // A new parent changes the local pose alone. The flight goes on.
  const Pose pose{transform.position(), transform.rotation()};
  // Opposite quaternions are the same rotation, hence the absolute value. The dot product is the
  // cosine of half the angle between the two, so 0.99999 allows about half a degree.
  const bool stayed = shownLocally_ && glm::distance(pose.position, shown_.position) < 0.01f &&
                      std::abs(glm::dot(pose.rotation, shown_.rotation)) > 0.99999f;
  if (!stayed) previous_ = current_ = pose;
}

void SimulatedBody::BeginStep(Vector3 gravity) {
  FollowTeleport();
  FindCollider();
  RigidBody& body = *body_;
  shape_.Set(collider_ ? collider_->geometry() : kWithoutCollider);
  bullet_.setCollisionShape(shape_.get());
  btVector3 inertia;
  shape_.get()->calculateLocalInertia(body.mass, inertia);
  bullet_.setMassProps(body.mass, inertia);
  bullet_.setFriction(body.friction);
  bullet_.setRestitution(body.bounciness);
  bullet_.setGravity(ToBullet(body.useGravity ? gravity : Vector3()));
  // Bullet derives the world inertia tensor from the mass properties and this rotation. The torque
  // impulse below is multiplied by that tensor, so both must be set before it.
  bullet_.setCenterOfMassTransform(shape_.Place(current_.position, current_.rotation, body.isPlanar()));

  const btVector3 torqueImpulse = ToBullet(std::exchange(body.pendingTorqueImpulse_, {}));
  const btVector3 spin = ToBullet(body.angularVelocity) + bullet_.getInvInertiaTensorWorld() * torqueImpulse;
  // The factor comes before the cap, so that a planar body's lost axes use up none of its limit: a
  // spin of (3, 0, 4) under a limit of 4 keeps its 4 about z, where capping first would leave 3.2.
  const Vector3 allowedSpin = Capped(FromBullet(spin * bullet_.getAngularFactor()), body.maxAngularSpeed);
  bullet_.setAngularVelocity(ToBullet(Faded(allowedSpin, body.angularDrag)));
  bullet_.setLinearVelocity(ToBullet(Faded(body.velocity, body.drag)) * bullet_.getLinearFactor());
  SyncWithWorld();
}

void SimulatedBody::EndStep() {
  RigidBody& body = *body_;
  body.velocity = FromBullet(bullet_.getLinearVelocity());
  body.angularVelocity = Capped(FromBullet(bullet_.getAngularVelocity()), body.maxAngularSpeed);

  previous_ = current_;
  current_.rotation = glm::normalize(FromBullet(bullet_.getOrientation()));
  // The centre of mass lies at the shape's offset, turned with the body. With an offset of (1, 0,
  // 0), a quarter turn about z and the centre at (5, 5, 0), the position is (5, 4, 0).
  current_.position = FromBullet(bullet_.getCenterOfMassPosition()) - current_.rotation * shape_.geometry().offset;
  if (body.isPlanar()) current_.position.z = previous_.position.z;
}

void SimulatedBody::Show(float fraction) {
  shown_ = {Lerp(previous_.position, current_.position, fraction),
            Slerp(previous_.rotation, current_.rotation, fraction)};
  Transform& transform = body_->transform();
  transform.set_position(shown_.position);
  transform.set_rotation(shown_.rotation);
  // Read back rather than computed, because FollowTeleport compares these values exactly.
  shownLocally_ = {transform.localPosition(), transform.localRotation()};
  shownUnder_ = transform.parent();
}

void SimulatedBody::FindCollider() {
  const auto fits = [&](Ref<Collider> collider) {
    return collider && collider->isActiveAndEnabled() && !collider->isTrigger &&
           collider->isPlanar() == body_->isPlanar();
  };
  const SceneObject& object = body_->object();
  for (std::size_t index = 0; !fits(collider_) && index < object.componentCount(); ++index) {
    collider_ = Ref<Collider>::Cast(&object.component(index));
  }
  // The search leaves its last candidate behind even when that one does not fit.
  if (!fits(collider_)) collider_ = nullptr;
}

// Bullet keeps what it knows of a pair for as long as both stay in the world, so another collider joins anew.
void SimulatedBody::SyncWithWorld() {
  const int serial = collider_ ? collider_->serial() : 0;
  const auto filter =
      collider_ ? CollisionFilter::For(body_->object().layer, true, body_->isPlanar()) : CollisionFilter();
  // Outside the world filter_ is empty and equals no filter, so the body joins even if the serial
  // is unchanged.
  if (filter_ == filter && bullet_.getUserIndex() == serial) return;
  LeaveWorld();
  bullet_.setUserIndex(serial);
  world_.addRigidBody(&bullet_, filter.group, filter.mask);
  filter_ = filter;
}

void SimulatedBody::LeaveWorld() {
  if (std::exchange(filter_, std::nullopt)) world_.removeRigidBody(&bullet_);
}

}  // namespace platform
