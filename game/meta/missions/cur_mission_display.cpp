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
      .State("isComplete", &CurMissionDisplay::isComplete_);
}

void CurMissionDisplay::OnEnable() {
  isComplete_ = false;
  bar->set_value(0);

  const MissionLadder* ladder = MissionManager::Instance()->GetCurModeMission();
  const MissionScore* target = ladder ? ladder->GetCurMissionScore() : nullptr;
  missionLbl->set_text(target ? ToText(target->targetScore) : "-");
  ani->Play(target ? startClip : initalClip);
  if (!target) return;

  targetScore_ = target->targetScore;
  ScoreManager::OnChangeScore.Add(this, &CurMissionDisplay::OnChangeScore);
}

void CurMissionDisplay::OnDisable() { ScoreManager::OnChangeScore.Remove(this, &CurMissionDisplay::OnChangeScore); }

void CurMissionDisplay::OnChangeScore(int score) {
  if (isComplete_) return;
  isComplete_ = score >= targetScore_;
  bar->set_value(isComplete_ ? 1 : static_cast<float>(score) / static_cast<float>(targetScore_));
  if (!isComplete_) return;

  ani->Play(completeAni);
  AudioAssistant::Shot("item");
}
