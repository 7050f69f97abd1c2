/*
 * Fills a menu panel with a mode's total, best score, ranks and mission progress. The updates go
 * through OnChangeLevel, which the mode-change event calls directly and Refresh calls for the
 * current mode, on enabling and on OnRefresh. Scores are written at once, while ranks stay blank
 * until RankingSystem has an entry for the mode.
 */
#include "game/meta/menu/cur_mode_info.h"

#include <string>

#include "framework/ui/localization/localization_assistant.h"
#include "game/gameplay/modes/level_assistant.h"
#include "game/gameplay/run/score_manager.h"
#include "game/meta/missions/mission_manager.h"
#include "game/services/leaderboards/ranking_system.h"
#include "platform/base/enums.h"
#include "platform/content/type.h"
#include "platform/scene/scene_object.h"
#include "platform/text/text.h"
#include "platform/ui/widgets/slider.h"

namespace {

constexpr float kBarSeconds = 1;

using Change = RankingSystem::LeaderboardInfo::Change;

// Places count from 1; a rank of 0 or less shows as a dash.
std::string RankText(const RankingSystem::Rank& rank) { return rank.rank > 0 ? std::to_string(rank.rank) : "-"; }

// Sets both markers each time, so at most one is on. A change that is neither Up nor Down turns
// both off.
void ShowChange(Change change, const Ref<SceneObject>& up, const Ref<SceneObject>& down) {
  up->SetActive(change == Change::Up);
  down->SetActive(change == Change::Down);
}

// How far the mode's total has come towards its next mission: full once the ladder is done.
float MissionProgress(LevelType mode) {
  const Ref<MissionManager> missions = MissionManager::Instance();
  const RunningTotalMissionInfo* ladder = missions ? missions->GetRunningTotalMission(mode) : nullptr;
  const MissionScore* target = ladder ? ladder->GetCurMissionScore() : nullptr;
  // No manager, no ladder for the mode and no target left each give a full bar.
  if (!target) return 1;
  // A total of 250 against a target of 1000 gives 0.25. The result isn't capped: a ladder moves on
  // when its target is claimed, so a total of 1200 gives 1.2 until then.
  return static_cast<float>(ScoreManager::Instance()->GetRunningTotal(mode)) / static_cast<float>(target->targetScore);
}

}  // namespace

void CurModeInfo::Describe(Type<CurModeInfo>& type) {
  type.Base<Component>()
      .Field("modeTitleLbl", &CurModeInfo::modeTitleLbl)
      .Field("ruunningTotalLbl", &CurModeInfo::ruunningTotalLbl)
      .Field("highScoreLbl", &CurModeInfo::highScoreLbl)
      .Field("runningTotalRankingLbl", &CurModeInfo::runningTotalRankingLbl)
      .Field("HighScoreRankingLbl", &CurModeInfo::HighScoreRankingLbl)
      .Field("totalRankingUp", &CurModeInfo::totalRankingUp)
      .Field("totalRankingDown", &CurModeInfo::totalRankingDown)
      .Field("bestRankingUp", &CurModeInfo::bestRankingUp)
      .Field("bestRankingDown", &CurModeInfo::bestRankingDown)
      .Field("runningTotalMissionBar", &CurModeInfo::runningTotalMissionBar);
}

// OnChangeLevel uses these parts without a check, so incomplete content has to fail at loading.
// modeTitleLbl is left out because it is optional.
void CurModeInfo::OnLoaded() {
  if (!ruunningTotalLbl || !highScoreLbl || !runningTotalRankingLbl || !HighScoreRankingLbl || !totalRankingUp ||
      !totalRankingDown || !bestRankingUp || !bestRankingDown || !runningTotalMissionBar) {
    throw ContentError("CurModeInfo needs its four labels, its four markers and 'runningTotalMissionBar'");
  }
}

void CurModeInfo::Start() { LevelAssistant::Instance()->OnChangeLevelType.Add(this, &CurModeInfo::OnChangeLevel); }

void CurModeInfo::OnEnable() {
  Refresh();
  OnRefresh.Add(this, &CurModeInfo::Refresh);
}

void CurModeInfo::OnDisable() { OnRefresh.Remove(this, &CurModeInfo::Refresh); }

void CurModeInfo::Refresh() { OnChangeLevel(LevelAssistant::Instance()->curMode()); }

void CurModeInfo::OnChangeLevel(LevelType type) {
  if (modeTitleLbl) {
    modeTitleLbl->set_text(LocalizationAssistant::Instance()->Item("Mode/" + EnumName(type) + "/title"));
  }
  ruunningTotalLbl->set_text(std::to_string(ScoreManager::Instance()->GetRunningTotal(type)));
  highScoreLbl->set_text(std::to_string(ScoreManager::Instance()->GetBestScore(type)));
  // Cleared before the early return below, or the ranks of the mode shown before would stay.
  runningTotalRankingLbl->set_text("");
  HighScoreRankingLbl->set_text("");

  // The bar always follows the current mode.
  barTween.Kill();
  const Ref<Slider> bar = runningTotalMissionBar;
  // Starts from the value the bar has now, so an update in the middle of the animation carries on
  // without a jump.
  barTween = tween::Float(bar->value(), MissionProgress(LevelAssistant::Instance()->curMode()), kBarSeconds,
                          {bar.get(), [bar](float value) { bar->set_value(value); }});

  for (const Ref<SceneObject>& marker : {totalRankingUp, totalRankingDown, bestRankingUp, bestRankingDown}) {
    marker->SetActive(false);
  }
  const Ref<RankingSystem> boards = RankingSystem::Instance();
  const RankingSystem::LeaderboardInfo* info = boards ? boards->GetRank(type) : nullptr;
  // Without ranks the panel is still complete: both rank labels are empty and the four markers are
  // off.
  if (!info) return;
  HighScoreRankingLbl->set_text(RankText(info->bestScoreRank));
  runningTotalRankingLbl->set_text(RankText(info->totalRank));
  ShowChange(info->bestChange, bestRankingUp, bestRankingDown);
  ShowChange(info->totalChange, totalRankingUp, totalRankingDown);
}
