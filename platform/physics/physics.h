#pragma once

#include "platform/scene/component.h"

namespace platform {

class Collider;
class RigidBody;

// Figures are some twelve units tall, and should fall like toys.
inline const Vector3 kDefaultGravity{0, -120, 0};

// Sets the gravity for as long as it is enabled.
class PhysicsSettings : public Component {
 public:
  static void Describe(Type<PhysicsSettings>& type);

  Vector3 gravity = kDefaultGravity;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace platform

namespace platform::physics {

// For colliders and bodies, while they are enabled and while they are simulated.
void Add(Collider& collider);
void Remove(const Collider& collider);
void Add(RigidBody& body);
void Remove(const RigidBody& body);

// For the engine's loop: one fixed step with its callbacks.
void Step();
// After a frame's steps: shows the bodies between their last two poses, so that they move evenly at any frame rate.
void Interpolate();
void Shutdown();

}  // namespace platform::physics
