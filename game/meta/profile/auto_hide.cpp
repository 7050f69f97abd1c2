#include "game/meta/profile/auto_hide.h"

#include <string>

#include "framework/dormant/game_core/utils.h"
#include "game/meta/profile/current_user.h"
#include "platform/content/type.h"
#include "platform/data/format.h"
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

void AutoHide::Awake() {
  const std::string& text = CurrentUser::Instance()->Item(saveKey);
  // It only ever stores decimal text; anything else counts as no showing yet.
  showCount = Ondrix::GameCore::Utils::IsNullOrEmpty(text) ? 0 : ParseInt(text).value_or(0);
  canActive = showCount < MaxShowCount;
}

void AutoHide::OnEnable() {
  if (!canActive) return;
  SetTargetsActive(true);
  StartRoutine(HideLater());
  ++showCount;
  CurrentUser::Instance()->set_Item(saveKey, std::to_string(showCount));
  canActive = showCount < MaxShowCount;
}

void AutoHide::OnDisable() {
  StopAllRoutines();
  if (!canActive) SetTargetsActive(false);
}

Routine AutoHide::HideLater() {
  co_yield WaitForSeconds(delayTine);
  SetTargetsActive(false);
}

void AutoHide::SetTargetsActive(bool isActive) {
  for (const Ref<SceneObject>& target : targets) target->SetActive(isActive);
}
