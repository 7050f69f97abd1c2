#pragma once

#include <vector>

#include "framework/vocabulary.h"
#include "platform/content/template.h"

namespace platform {
class Slider;
class Text;
}  // namespace platform

// Where the player's level lies in its group of levels, with the picture of this group and of the next.
class MapGroupIndicator : public Component {
 public:
  static void Describe(Type<MapGroupIndicator>& type);

  // Levels to a group.
  int groupCount = 5;
  Ref<Slider> bar;
  Ref<SceneObject> root;
  Ref<Transform> curGroupParent;
  Ref<Transform> nextGroupParent;
  Ref<Transform> newMapSpawnParent;
  // One for each level of a group.
  std::vector<Ref<Text>> levelNumText;
  // One picture for each group; the last stands for every group after it too.
  std::vector<Template> groupTemplate;
  // Shown on a group's last level.
  Ref<SceneObject> newMapRoot;

  int curGroupIndex = 0;
  bool isLastGroup = false;
  Ref<SceneObject> spawnedC;
  Ref<SceneObject> spawnedN;
  Ref<SceneObject> spawnedNewMap;

  void OnLoaded() override;
  void OnEnable() override;

 private:
  Ref<SceneObject> Spawn(const Template& picture, Ref<Transform> parent) const;
};
