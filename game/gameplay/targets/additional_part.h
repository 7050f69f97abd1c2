#pragma once

#include "framework/vocabulary.h"

namespace platform {
class RigidBody;
}

// A piece that comes off a target: armour, or a fragment of its body.
class AdditionalPart : public Component {
 public:
  static void Describe(Type<AdditionalPart>& type);

  // The object with the rigid body; this one unless content names another.
  Ref<Transform> partTrans;

  // Where the piece belongs, as it was loaded.
  Ref<SceneObject> partGo;
  Ref<Transform> parentTrans;
  Ref<RigidBody> rig;
  Vector3 localPos;
  Vector3 localScale;
  Quaternion localRotation;

  // The ranges of the impulses that throw it.
  float _hitForceXMin = 15;
  float hitForceXMax = 60;
  float _hitForceYMin = 20;
  float hitForceYMax = 70;
  float hitAngleMin = -20;
  float hitAngleMax = -80;
  // Seconds for which it flies.
  float disableDelayTime = 2;

  // Throws it to that side. After its flight it is back in its place, hidden.
  void Hit(bool isRight);
  // Puts it back now, also from the middle of a flight.
  void ResetPart(bool isShown);

  void OnLoaded() override;

 private:
  Routine HideLater();
};
