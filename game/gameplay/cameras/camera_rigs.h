#pragma once

#include "framework/vocabulary.h"

// What the two smoothed rigs share. Both targets are optional.
class CameraRig : public Component {
 public:
  static void Describe(Type<CameraRig>& type);

  Ref<Transform> LookAt;
  Ref<Transform> MoveTo;
  // About how many seconds it takes to catch up.
  float ChaseTime = 0.5f;
  // A fixed angle keeps its recorded value.
  bool FixAngle_X = false;
  bool FixAngle_Y = false;
  bool FixAngle_Z = false;

  void OnLoaded() override;

 protected:
  void Jump();
  void Chase();
  void Look(Vector3 up = kUp);
  void FixAngles(Vector3 recorded);

 private:
  Vector3 velocity_;
};

// Also follows a target's roll, and jumps when the level is replaced.
class ChaseCam final : public CameraRig {
 public:
  static void Describe(Type<ChaseCam>& type);

  Ref<Transform> RollTo;

  void OnChangeLevel(bool isBefore);

  void Awake() override;
  void OnEnable() override;
  void LateUpdate() override;

 private:
  Vector3 rollVelocity_;
  Vector3 initialAngles_;
  bool isNow_ = false;
};

// Can also keep coordinates of the position at which it started.
class FollowTarget final : public CameraRig {
 public:
  static void Describe(Type<FollowTarget>& type);

  Ref<Transform> rotateTrans;
  bool FixPos_X = false;
  bool FixPos_Y = false;
  bool FixPos_Z = false;

  // Leaves its parent, and jumps to the target with its first rotation.
  void ResetState();

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  void LookAndFix();

  Quaternion initialRotation_;
  Vector3 initialPosition_;
};
