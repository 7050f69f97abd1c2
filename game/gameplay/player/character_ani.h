#pragma once

#include <string>

#include "framework/vocabulary.h"

namespace platform {
class AnimationControl;
}

// A figure's clips as actions, for content to bind.
class CharacterAni : public Component {
 public:
  static void Describe(Type<CharacterAni>& type);

  Ref<AnimationControl> mControl;
  std::string idleAni = "idle";
  std::string left = "left";
  std::string right = "right";
  std::string run = "run";
  std::string jump = "jump";
  std::string gameover = "GameOver";

  void Idle() { TestPlay(idleAni); }
  void Run() { TestPlay(run); }
  void TurnLeft() { TestPlay(left); }
  void TurnRight() { TestPlay(right); }
  void GameOver() { TestPlay(gameover); }
  // Figures do not jump.
  void Jump() {}
  // The player's current dance.
  void Dance();
  void TestPlay(const std::string& clip);
};
