#include "game/meta/profile/auto_hide.h"

#include "game/meta/profile/current_user.h"
#include "platform/content/type.h"
#include "platform/scene/scene_object.h"

void AutoHide::Describe(Type<AutoHide>& type) {
  type.Base<Component>()
      .Field("targets", &AutoHide::targets)
      .Field("delayTine", &AutoHide::delayTine)
      .Field("saveKey", &AutoHide::saveKey)
      .Field("MaxShowCount", &AutoHide::MaxShowCount)
      .State("showCount", &AutoHide::showCount)
      .State("canActive", &AutoHide::canActive);
}

int AutoHide::showCount() const { return CurrentUser::Instance()->GetIntValue(saveKey); }

void AutoHide::OnEnable() {
  if (!canActive()) return;
  StartRoutine(ShowForAWhile());
  CurrentUser::Instance()->AddIntValue(saveKey, 1);
}

void AutoHide::OnDisable() {
  StopAllRoutines();
  if (!canActive()) SetTargetsActive(false);
}

Routine AutoHide::ShowForAWhile() {
  SetTargetsActive(true);
  co_yield WaitForSeconds(delayTine);
  SetTargetsActive(false);
}

void AutoHide::SetTargetsActive(bool isActive) {
  for (const Ref<SceneObject>& target : targets) target->SetActive(isActive);
}
