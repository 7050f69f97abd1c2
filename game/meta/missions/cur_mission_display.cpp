/*
 * Shows how the score climbs towards the mode's current mission target. OnEnable looks up the
 * target and picks the opening clip; if there is a target, it also stores it and subscribes to
 * score changes. OnChangeScore then moves the bar and, on reaching the target, plays the closing
 * clip and a sound.
 */
#include "game/meta/missions/cur_mission_display.h"

#include "framework/ui/audio/audio_assistant.h"
#include "game/gameplay/run/score_manager.h"
#include "game/meta/missions/mission_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/content/type.h"
#include "platform/data/format.h"
#include "platform/text/text.h"
#include "platform/ui/widgets/slider.h"

void CurMissionDisplay::Describe(Type<CurMissionDisplay>& type) {
  type.Base<Component>()
      .Field("missionLbl", &CurMissionDisplay::missionLbl)
      .Field("bar", &CurMissionDisplay::bar)
      .Field("ani", &CurMissionDisplay::ani)
      .Field("initalClip", &CurMissionDisplay::initalClip)
      .Field("startClip", &CurMissionDisplay::startClip)
      .Field("completeAni", &CurMissionDisplay::completeAni)
      .State("ms", &CurMissionDisplay::ms_)
      .State("isComplete", &CurMissionDisplay::isComplete_)
      .State("inv_TargetScore", &CurMissionDisplay::inv_TargetScore_);
}

void CurMissionDisplay::OnEnable() {
  isComplete_ = false;
  bar->set_value(0);

  const MissionLadder* ladder = MissionManager::Instance()->GetCurModeMission();
  const MissionScore* target = ladder ? ladder->GetCurMissionScore() : nullptr;
  missionLbl->set_text(target ? ToText(target->targetScore) : "-");
  ani->Play(target ? startClip : initalClip);
  if (!target) return;

  ms_ = *target;
  // Worked out once, so a score change costs one multiplication. A target of 200 gives 0.005, and
  // a score of 50 then sets the bar to 0.25.
  inv_TargetScore_ = 1 / static_cast<float>(ms_.targetScore);
  ScoreManager::OnChangeScore.Add(this, &CurMissionDisplay::OnChangeScore);
}

void CurMissionDisplay::OnDisable() { ScoreManager::OnChangeScore.Remove(this, &CurMissionDisplay::OnChangeScore); }

void CurMissionDisplay::OnChangeScore(int score) {
  // Scores can go on changing past the target; this keeps the clip and the sound to once per
  // enabling.
  if (isComplete_) return;
  // The slider keeps its value at 1 past the target.
  bar->set_value(inv_TargetScore_ * static_cast<float>(score));
  // Decided on whole numbers and not on the bar, so float rounding can't shift the moment.
  isComplete_ = score >= ms_.targetScore;
  if (!isComplete_) return;

  ani->Play(completeAni);
  AudioAssistant::Shot("item");
}
