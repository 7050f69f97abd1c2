/*
 * Throws a piece off its target with random impulses and puts it back afterwards. `OnLoaded`
 * records the parent and local pose that `ResetPart` restores, so it has to run before the other
 * methods. `Hit` starts a timer that ends in a hidden reset, and a reset from elsewhere cancels
 * that timer.
 */
#include "game/gameplay/targets/additional_part.h"

#include "game/gameplay/level/level_manager.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene_object.h"
#include "platform/system/random.h"

void AdditionalPart::Describe(Type<AdditionalPart>& type) {
  type.Base<Component>()
      .Field("partTrans", &AdditionalPart::partTrans)
      .Field("_hitForceXMin", &AdditionalPart::_hitForceXMin)
      .Field("hitForceXMax", &AdditionalPart::hitForceXMax)
      .Field("_hitForceYMin", &AdditionalPart::_hitForceYMin)
      .Field("hitForceYMax", &AdditionalPart::hitForceYMax)
      .Field("hitAngleMin", &AdditionalPart::hitAngleMin)
      .Field("hitAngleMax", &AdditionalPart::hitAngleMax)
      .Field("disableDelayTime", &AdditionalPart::disableDelayTime);
}

void AdditionalPart::Hit(bool isRight) {
  // Mirrors both throw and spin: to the left, an x of 30 and an angle of -50 become -30 and 50.
  const float side = isRight ? 1 : -1;
  const float x = random::Range(_hitForceXMin, hitForceXMax);
  const float y = random::Range(_hitForceYMin, hitForceYMax);
  const float angle = random::Range(hitAngleMin, hitAngleMax);

  // Moved under the level's root so that the target no longer carries the piece along.
  partTrans->SetParent(LevelManager::current->root);
  // A kinematic body ignores impulses, so this comes before them.
  rig->set_isKinematic(false);
  rig->AddImpulse({side * x, y, 0});
  rig->AddTorqueImpulse({0, 0, side * angle});
  StartRoutine(HideLater());
}

void AdditionalPart::ResetPart(bool isShown) {
  // A timer left running would take the piece off a target that stands again.
  StopAllRoutines();
  partGo->SetActive(isShown);
  rig->set_isKinematic(true);
  // The recorded pose is relative to this parent, so the parent is restored first.
  partTrans->SetParent(parentTrans, false);
  partTrans->set_localPosition(localPos);
  partTrans->set_localScale(localScale);
  partTrans->set_localRotation(localRotation);
}

void AdditionalPart::OnLoaded() {
  if (!partTrans) partTrans = transform();
  partGo = partTrans->object();
  parentTrans = partTrans->parent();
  rig = partTrans->GetComponent<RigidBody>();
  if (!rig) throw ContentError("a piece that comes off needs a RigidBody");
  localPos = partTrans->localPosition();
  localScale = partTrans->localScale();
  localRotation = partTrans->localRotation();
}

Routine AdditionalPart::HideLater() {
  co_yield WaitForSeconds(disableDelayTime);
  // `ResetPart` stops this very routine, so nothing should follow the call.
  ResetPart(false);
}
