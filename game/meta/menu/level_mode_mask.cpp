/*
 * Compares levelType with the current mode at the moment of enabling and, if they match, activates
 * one list of objects and deactivates the other.
 */
#include "game/meta/menu/level_mode_mask.h"

#include "game/gameplay/modes/level_assistant.h"
#include "platform/scene/scene_object.h"

void LevelModeMask::Describe(Type<LevelModeMask>& type) {
  type.Base<Component>()
      .Field("levelType", &LevelModeMask::levelType)
      .Field("activeTarget", &LevelModeMask::activeTarget)
      .Field("deactiveTarget", &LevelModeMask::deactiveTarget);
}

void LevelModeMask::OnEnable() {
  // No event is followed, so a later mode change has no effect here until the next enabling.
  if (levelType != LevelAssistant::Instance()->curMode()) return;
  for (const Ref<SceneObject>& target : activeTarget) target->SetActive(true);
  // Runs second, so an object in both lists ends up inactive.
  for (const Ref<SceneObject>& target : deactiveTarget) target->SetActive(false);
}
