#pragma once

#include "platform/scene/component.h"

namespace platform {

// Lets physics move its object, in the shape of the first solid collider on it. Setting the transform of a simulated
// body teleports it; moving one of its ancestors does not.
class RigidBody : public Component {
 public:
  static void Describe(Type<RigidBody>& type);

  float mass = 1;
  bool useGravity = true;
  // The rates, per second, at which the velocities fade.
  float drag = 0;
  float angularDrag = 0.5f;
  float friction = 0.7f;
  float bounciness = 0.35f;

  // In world space. Angular speeds are radians per second.
  Vector3 velocity;
  Vector3 angularVelocity;
  float maxAngularSpeed = 12;

  // A kinematic body is moved by its transform alone. Becoming one ends all motion.
  bool isKinematic() const { return isKinematic_; }
  void set_isKinematic(bool isKinematic);
  bool isSimulated() const { return isSimulated_; }
  virtual bool isPlanar() const { return false; }

  // In world space, at any moment of the frame. A kinematic body ignores both.
  void AddImpulse(Vector3 impulse);
  // Shows in `angularVelocity` after the next step.
  void AddTorqueImpulse(Vector3 impulse);
  // Turns the flight about the world's origin and then shifts it, without breaking it off. Shows at the next frame's
  // physics, or this one's if that is still to come.
  void Carry(Quaternion turn, Vector3 shift);

  void OnLoaded() override;
  void OnEnable() override;
  void OnDisable() override { SetSimulated(false); }

 private:
  friend class SimulatedBody;

  void SetSimulated(bool isSimulated);

  bool isKinematic_ = false;
  bool isSimulated_ = false;
  Vector3 pendingTorqueImpulse_;
  Quaternion pendingTurn_;
  Vector3 pendingShift_;
};

// Moves in the XY plane and turns about Z, in the shape of a `Collider2D`.
class RigidBody2D : public RigidBody {
 public:
  static void Describe(Type<RigidBody2D>& type);

  bool isPlanar() const override { return true; }
};

}  // namespace platform
