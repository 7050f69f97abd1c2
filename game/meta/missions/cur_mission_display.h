#pragma once

#include <string>

#include "framework/vocabulary.h"
#include "game/meta/missions/mission_ladder.h"

namespace platform {
class ClipPlayer;
class Slider;
class Text;
}  // namespace platform

// Follows the current mode's target during a run.
class CurMissionDisplay : public Component {
 public:
  static void Describe(Type<CurMissionDisplay>& type);

  Ref<Text> missionLbl;
  Ref<Slider> bar;
  Ref<ClipPlayer> ani;
  // Without a target, with one, and on reaching it.
  std::string initalClip;
  std::string startClip;
  std::string completeAni;

  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnChangeScore(int score);

  // The target followed, as it was when the run began.
  MissionScore ms_;
  bool isComplete_ = false;
  float inv_TargetScore_ = 0;
};
