#pragma once

#include <string>

#include "framework/vocabulary.h"

namespace platform {
class ClipPlayer;
}

// Sets the speed and the starting point of its clip player's default clip, and with `realTimeScale` steps that clip
// by itself in unscaled time, so that it goes on while the game is slowed or paused.
class AnimationSpeed : public Component {
 public:
  static void Describe(Type<AnimationSpeed>& type);

  float speed = 1;
  // A fraction of the clip's length.
  float offset = 0;
  bool realTimeScale = false;
  Ref<ClipPlayer> anim;
  // The default clip's name.
  std::string state;

  void Start() override;
  void Update() override;
};
