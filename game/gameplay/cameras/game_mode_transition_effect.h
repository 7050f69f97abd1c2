#pragma once

#include "framework/vocabulary.h"

namespace platform {
class Camera;
}

struct UIAssistantPage;

// The second camera of a level, a child of the game camera. Its authored pose is the menu view, and it stands in for
// the game camera during the moves into a run, onto the fallen player and back.
class GameModeTransitionEffect final : public Component {
 public:
  static void Describe(Type<GameModeTransitionEffect>& type);

  // Where the zoom onto the fallen player ends.
  float endCamFOV = 30;
  Ref<Camera> effectCam;

  Routine IStart();
  // These two slow the game down, and end with the time scale back at 1.
  Routine IGameOverEffect();
  Routine IResurrectionEffect();

  void OnLoaded() override;
  void Start() override;

 private:
  void OnChangePage(const UIAssistantPage& page);
  void UseEffectCamera(bool isUsed);
  // Runs until the latch opens, with the game slowed down.
  Routine InSlowMotion(Latch moved, float seconds);
};
