#pragma once

#include "framework/vocabulary.h"

// The menu's badge for an outfit part that the player can afford. It looks only as it is enabled.
class StoreMark : public Component {
 public:
  static void Describe(Type<StoreMark>& type);

  Ref<SceneObject> mark;

  void OnEnable() override;
};
