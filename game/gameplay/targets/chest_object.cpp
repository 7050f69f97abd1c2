/*
 * A strike counts the kill, starts the default clip and leaves a routine to return the chest to
 * its pool. When the wait is over, the routine marks the chest free, plays the reset clip and
 * hides the body. The next placing moves the body and shows it again.
 */
#include "game/gameplay/targets/chest_object.h"

#include "platform/animation/clip_player.h"
#include "platform/scene/scene_object.h"

namespace {

constexpr float kOpenSeconds = 3;

}  // namespace

void ChestObject::Describe(Type<ChestObject>& type) {
  type.Base<FieldObject>().Field("anim", &ChestObject::anim).Field("resetClip", &ChestObject::resetClip);
}

void ChestObject::SetAllPartVisible(bool isVisible) {
  anim->Play(resetClip);
  bodyTrans->object().SetActive(isVisible);
}

bool ChestObject::Hit(bool /*isRight*/) {
  Kill();
  anim->Play();
  StartRoutine(ReturnToPoolLater());
  return true;
}

void ChestObject::SetInital(Vector3 position, bool /*isRight*/) {
  bodyTrans->set_position(position);
  // Plays no clip: the closed pose comes from the resetClip that SetAllPartVisible played when the
  // last use ended.
  bodyTrans->object().SetActive(true);
}

void ChestObject::OnLoaded() {
  FieldObject::OnLoaded();
  // Set after the base has loaded, so it overrides the content; neither placing nor striking looks
  // at the side.
  isDirectionType = false;
  if (!anim || !anim->HasClip(resetClip)) throw ContentError("resetClip must name a clip of anim");
}

Routine ChestObject::ReturnToPoolLater() {
  co_yield WaitForSeconds(kOpenSeconds);
  isUsed = false;
  SetAllPartVisible(false);
}
