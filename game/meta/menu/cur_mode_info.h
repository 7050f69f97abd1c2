#pragma once

#include "framework/vocabulary.h"
#include "game/gameplay/modes/level_type.h"
#include "platform/animation/tween.h"

namespace platform {
class Slider;
class Text;
}  // namespace platform

// The menu's panel of the chosen mode: its records, the player's places on its boards, and the way to the next
// running-total mission.
class CurModeInfo : public Component {
 public:
  static void Describe(Type<CurModeInfo>& type);

  // Raised by the leaderboards after each place they fetch.
  static inline Event<> OnRefresh;

  // May be absent where the menu names the mode already.
  Ref<Text> modeTitleLbl;
  Ref<Text> ruunningTotalLbl;
  Ref<Text> highScoreLbl;
  Ref<Text> runningTotalRankingLbl;
  Ref<Text> HighScoreRankingLbl;
  // The rank number went up, which is a worse place, or down.
  Ref<SceneObject> totalRankingUp;
  Ref<SceneObject> totalRankingDown;
  Ref<SceneObject> bestRankingUp;
  Ref<SceneObject> bestRankingDown;
  Ref<Slider> runningTotalMissionBar;
  Tween barTween;

  void OnChangeLevel(LevelType type);
  // For the current mode.
  void Refresh();

  void OnLoaded() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
};
