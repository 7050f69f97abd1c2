#pragma once

#include <optional>

#include "platform/physics/bullet_shape.h"
#include "platform/physics/rigid_body.h"

namespace platform {

// A rigid body while it is simulated. It takes its pose from the transform as late as it can, so the order in which
// code places, reparents and frees a piece does not matter. Private to platform/physics.
class SimulatedBody {
 public:
  SimulatedBody(RigidBody& body, btDiscreteDynamicsWorld& world);
  ~SimulatedBody() { LeaveWorld(); }
  SimulatedBody(const SimulatedBody&) = delete;
  SimulatedBody& operator=(const SimulatedBody&) = delete;

  Ref<RigidBody> component() const { return body_; }
  // How many ancestors it has.
  int depth() const;

  // Takes over the transform's pose when someone else has set it.
  void FollowTeleport();
  void BeginStep(Vector3 gravity);
  void EndStep();
  // Places the transform, from the pose before the last step at 0 to the one after it at 1.
  void Show(float fraction);

 private:
  struct Pose {
    Vector3 position;
    Quaternion rotation;

    bool operator==(const Pose&) const = default;
  };

  void FindCollider();
  void SyncWithWorld();
  void LeaveWorld();

  Ref<RigidBody> body_;
  Ref<Collider> collider_;
  btDiscreteDynamicsWorld& world_;
  BulletShape shape_;
  btRigidBody bullet_;
  std::optional<CollisionFilter> filter_;  // set while it is in the world

  Pose previous_;
  Pose current_;
  Pose shown_;
  std::optional<Pose> shownLocally_;
  Ref<Transform> shownUnder_;
};

}  // namespace platform
