/*
 * Shows progress through groups of levels with a bar, level numbers and spawned pictures. OnLoaded
 * checks the content that OnEnable relies on. OnEnable then rebuilds the display from the
 * profile's level index and keeps the copies it spawns in fields, so that the next enabling can
 * destroy them.
 */
#include "game/meta/menu/map_group_indicator.h"

#include <algorithm>
#include <string>

#include "game/gameplay/modes/level_assistant.h"
#include "game/meta/profile/current_user.h"
#include "platform/content/type.h"
#include "platform/scene/scene_object.h"
#include "platform/text/text.h"
#include "platform/ui/widgets/slider.h"

void MapGroupIndicator::Describe(Type<MapGroupIndicator>& type) {
  type.Base<Component>()
      .Field("groupCount", &MapGroupIndicator::groupCount)
      .Field("bar", &MapGroupIndicator::bar)
      .Field("root", &MapGroupIndicator::root)
      .Field("curGroupParent", &MapGroupIndicator::curGroupParent)
      .Field("nextGroupParent", &MapGroupIndicator::nextGroupParent)
      .Field("newMapSpawnParent", &MapGroupIndicator::newMapSpawnParent)
      .Field("levelNumText", &MapGroupIndicator::levelNumText)
      .Field("groupTemplate", &MapGroupIndicator::groupTemplate)
      .Field("newMapRoot", &MapGroupIndicator::newMapRoot)
      .State("curGroupIndex", &MapGroupIndicator::curGroupIndex)
      .State("isLastGroup", &MapGroupIndicator::isLastGroup)
      .State("spawnedC", &MapGroupIndicator::spawnedC)
      .State("spawnedN", &MapGroupIndicator::spawnedN)
      .State("spawnedNewMap", &MapGroupIndicator::spawnedNewMap);
}

void MapGroupIndicator::OnLoaded() {
  // OnEnable divides by groupCount, so zero must not get through.
  if (groupCount <= 0) throw ContentError("MapGroupIndicator needs a positive 'groupCount'");
  if (!bar || !root || !curGroupParent || !nextGroupParent || !newMapSpawnParent || !newMapRoot) {
    throw ContentError("MapGroupIndicator needs 'bar', 'root', 'newMapRoot' and its three parents");
  }
  // With an empty list, lastGroup would be -1 and there would be no picture to spawn. An entry
  // equal to a default Template counts as missing.
  if (groupTemplate.empty() || std::ranges::count(groupTemplate, Template()) > 0) {
    throw ContentError("MapGroupIndicator needs a picture in each of its 'groupTemplate'");
  }
}

void MapGroupIndicator::OnEnable() {
  // Done before the early return, so no old copies stay behind when root is hidden.
  for (const Ref<SceneObject>& copy : {spawnedC, spawnedN, spawnedNewMap}) Destroy(copy);
  spawnedC = spawnedN = spawnedNewMap = {};

  const int level = CurrentUser::Instance()->lastlevelIndex;
  root->SetActive(LevelAssistant::Instance()->lastLevelIndex >= level);
  if (!root->activeSelf()) return;

  const int lastGroup = static_cast<int>(groupTemplate.size()) - 1;
  // With groupCount 5 and three pictures, level index 7 falls in group 1. Index 23 gives group 4,
  // which is held to 2, the last picture.
  const int group = level / groupCount;
  isLastGroup = group >= lastGroup;
  curGroupIndex = std::min(lastGroup, group);
  spawnedC = Spawn(groupTemplate[curGroupIndex], curGroupParent);

  // The last group has no successor, so its own picture is shown as the next one too.
  const Template& next = isLastGroup ? groupTemplate[curGroupIndex] : groupTemplate[curGroupIndex + 1];
  if (isLastGroup) {
    bar->set_value(1);
    for (const Ref<Text>& number : levelNumText) number->set_text("-");
  } else {
    // Level index 7 is the third of its group: 7 % 5 + 1 = 3, and 3 / 5 = 0.6. Index 9 gives 5 /
    // 5, exactly 1, which the test for a new map below relies on.
    bar->set_value(static_cast<float>(level % groupCount + 1) / static_cast<float>(groupCount));
    // In group 1 with groupCount 5, the first label reads 0 + 5 + 1 = 6 and the fifth reads 10.
    for (int place = 0; const Ref<Text>& number : levelNumText) {
      number->set_text(std::to_string(place++ + curGroupIndex * groupCount + 1));
    }
  }
  spawnedN = Spawn(next, nextGroupParent);

  // The last group also fills the bar, so the value alone wouldn't tell the two cases apart.
  const bool isNewMap = !isLastGroup && bar->value() == 1;
  newMapRoot->SetActive(isNewMap);
  if (isNewMap) spawnedNewMap = Spawn(next, newMapSpawnParent);
}

Ref<SceneObject> MapGroupIndicator::Spawn(const Template& picture, Ref<Transform> parent) const {
  const Ref<SceneObject> copy = Instantiate(picture, parent);
  copy->transform().ResetLocal();
  return copy;
}
