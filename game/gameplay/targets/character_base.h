#pragma once

#include <string>
#include <vector>

#include "game/gameplay/targets/field_object.h"

namespace platform {
class AnimationControl;
class Animator;
class RigidBody;
}  // namespace platform

// An animated figure that falls apart when it dies: a monster, or the player's body.
class CharacterBase : public FieldObject {
 public:
  static void Describe(Type<CharacterBase>& type);

  // Optional, like `animator` and `mControl`.
  Ref<SceneObject> shadow;
  // Turned to one of the two yaws to face a side.
  Ref<Transform> bodyRotationRoot;
  float leftAngle = -120;
  float rightAngle = 120;
  Ref<Animator> animator;

  // The ranges of the impulses that throw each piece.
  float _hitForceXMin = 20;
  float _hitForceXMax = 60;
  float _hitForceYMin = 20;
  float hitForceYMax = 70;
  float hitAngleMin = -15;
  float hitAngleMax = -30;
  float hitForceZMin = 1;
  float hitForceZMax = 10;

  // The pieces, kinematic while it lives, and the local pose of each at the start.
  std::vector<Ref<RigidBody>> allRig;
  std::vector<Ref<Transform>> lAllTrans;
  std::vector<Vector3> lInitalPos;
  std::vector<Vector3> lInitalScale;
  std::vector<Quaternion> lInitalRotation;

  Ref<AnimationControl> mControl;
  // Clip names; one is picked each time.
  std::vector<std::string> idleAni;
  std::vector<std::string> attack;
  std::vector<std::string> damage;
  std::string attackSound;
  std::string damageSound;
  std::string dieSound;
  // Seconds for which the pieces fly.
  float disableDelayTime = 2;

  void Idle() override;
  void AttackAni() override;
  void DamageAni() override;
  void SetAllPartVisible(bool isVisible) override;
  void DieAni(bool isRight) override;
  // Also stops this component's routines.
  void ResetPartTransform() override;

  // Thrown backwards.
  void PlayerDie() { DieAni(!isRightDirection); }
  void PlayAni(const std::string& clipName);
  // For authoring: makes every mesh below this object a piece, and finds the animation components.
  void AddRigidbody();

  void Start() override;

 protected:
  // When the pieces have flown for `disableDelayTime`.
  virtual void OnDieAniEnd();

  // Sets `isRightDirection` and turns the figure that way.
  void Face(bool isRight);
  // Lets one piece fly, with fresh draws from the impulse ranges.
  void Throw(RigidBody& piece, bool isRight) const;
  // Makes all of `allRig` kinematic.
  void FreezePieces();

 private:
  void PlayOneOf(const std::vector<std::string>& clipNames, const std::string& sound);
  Routine EndDeathLater();
};
