#pragma once

#include <vector>

#include "framework/vocabulary.h"
#include "game/gameplay/modes/level_type.h"

// Switches objects on and off when it is enabled in its own mode. In another mode it leaves them as they are.
class LevelModeMask : public Component {
 public:
  static void Describe(Type<LevelModeMask>& type);

  LevelType levelType = LevelType::Straight;
  std::vector<Ref<SceneObject>> activeTarget;
  std::vector<Ref<SceneObject>> deactiveTarget;

  void OnEnable() override;
};
