/*
 * Moves cameras after their targets, from a few shared steps that each rig combines in
 * `LateUpdate`. The order matters: the position comes first because the view direction depends on
 * it, and the angles are fixed after `Look` because that rewrites the rotation. `ChaseCam` adds
 * roll and a jump after a level change, while `FollowTarget` can pin axes of its position as well.
 */
#include "game/gameplay/cameras/camera_rigs.h"

#include "game/gameplay/run/session_assistant.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

namespace {

// With only `y` set, (1, 2, 3) and a recorded (7, 8, 9) give (1, 8, 3).
Vector3 WithFixedAxes(Vector3 now, Vector3 recorded, bool x, bool y, bool z) {
  return {x ? recorded.x : now.x, y ? recorded.y : now.y, z ? recorded.z : now.z};
}

}  // namespace

void CameraRig::Describe(Type<CameraRig>& type) {
  type.Base<Component>()
      .Field("LookAt", &CameraRig::LookAt)
      .Field("MoveTo", &CameraRig::MoveTo)
      .Field("ChaseTime", &CameraRig::ChaseTime)
      .Field("FixAngle_X", &CameraRig::FixAngle_X)
      .Field("FixAngle_Y", &CameraRig::FixAngle_Y)
      .Field("FixAngle_Z", &CameraRig::FixAngle_Z);
}

void CameraRig::OnLoaded() {
  // `SmoothDamp` needs a positive time, so bad content is refused on loading.
  if (ChaseTime <= 0) throw ContentError("'ChaseTime' must be positive");
}

void CameraRig::Jump() {
  if (MoveTo) transform().set_position(MoveTo->position());
}

void CameraRig::Chase() {
  if (!MoveTo) return;
  // `velocity_` carries the speed from one frame to the next, which keeps the movement smooth.
  transform().set_position(SmoothDamp(transform().position(), MoveTo->position(), velocity_, ChaseTime, time::delta()));
}

void CameraRig::Look(Vector3 up) {
  if (LookAt) transform().LookAt(LookAt->position(), up);
}

void CameraRig::FixAngles(Vector3 recorded) {
  if (!FixAngle_X && !FixAngle_Y && !FixAngle_Z) return;
  transform().set_eulerAngles(WithFixedAxes(transform().eulerAngles(), recorded, FixAngle_X, FixAngle_Y, FixAngle_Z));
}

void ChaseCam::Describe(Type<ChaseCam>& type) { type.Base<CameraRig>().Field("RollTo", &ChaseCam::RollTo); }

void ChaseCam::Awake() { SessionAssistant::OnChangeLevel.Add(this, &ChaseCam::OnChangeLevel); }

// Recorded anew at each enabling, so fixed angles keep the values of the latest one.
void ChaseCam::OnEnable() { initialAngles_ = transform().eulerAngles(); }

void ChaseCam::OnChangeLevel(bool isBefore) {
  // Only the call after the change counts. It raises a flag, and the next `LateUpdate` makes the
  // jump.
  if (!isBefore) isNow_ = true;
}

void ChaseCam::LateUpdate() {
  // Reading the flag also clears it, so one change causes one jump.
  if (std::exchange(isNow_, false)) {
    Jump();
    Look(RollTo ? RollTo->up() : kUp);
  } else {
    Chase();
    Look(RollTo ? SmoothDamp(transform().up(), RollTo->up(), rollVelocity_, ChaseTime, time::delta()) : kUp);
  }
  // Keeps the first two angles from `Look` and takes the roll from the target: (10, 20, 5) with a
  // target roll of 30 becomes (10, 20, 30).
  if (RollTo) transform().set_eulerAngles({Vector2(transform().eulerAngles()), RollTo->eulerAngles().z});
  FixAngles(initialAngles_);
}

void FollowTarget::Describe(Type<FollowTarget>& type) {
  type.Base<CameraRig>()
      .Field("rotateTrans", &FollowTarget::rotateTrans)
      .Field("FixPos_X", &FollowTarget::FixPos_X)
      .Field("FixPos_Y", &FollowTarget::FixPos_Y)
      .Field("FixPos_Z", &FollowTarget::FixPos_Z)
      .Action("ResetState", &FollowTarget::ResetState);
}

// Must be recorded before `Start`, where `LookAndFix` can turn the camera.
void FollowTarget::Awake() { initialRotation_ = transform().rotation(); }

void FollowTarget::Start() {
  Jump();
  // Taken after the jump, so the fixed coordinates are those of the target, or the camera's own if
  // it has no `MoveTo`.
  initialPosition_ = transform().position();
  LookAndFix();
}

void FollowTarget::LateUpdate() {
  Chase();
  LookAndFix();
}

void FollowTarget::ResetState() {
  if (rotateTrans) rotateTrans->set_localRotation({});
  transform().SetParent(nullptr);
  transform().set_rotation(initialRotation_);
  Jump();
  LookAndFix();
}

void FollowTarget::LookAndFix() {
  Look();
  FixAngles(ToEuler(initialRotation_));
  if (!FixPos_X && !FixPos_Y && !FixPos_Z) return;
  transform().set_position(WithFixedAxes(transform().position(), initialPosition_, FixPos_X, FixPos_Y, FixPos_Z));
}
