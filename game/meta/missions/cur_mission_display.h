#pragma once

#include <cstdint>
#include <string>

#include "framework/vocabulary.h"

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

  std::int64_t targetScore_ = 0;
  bool isComplete_ = false;
};
