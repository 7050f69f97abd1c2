/*
 * Keeps the score of the run on its label and writes finished runs to the profile. A kill goes to
 * the stored count for its kind and then, through `OnChangeKillCount`, back into this class as a
 * point; combo bonuses enter `AddScore` directly. When a run ends, its score feeds the mode's
 * running total, its best score and the leaderboards, and is then cleared.
 */
#include "game/gameplay/run/score_manager.h"

#include <string>

#include "game/gameplay/modes/level_assistant.h"
#include "game/meta/profile/current_user.h"
#include "game/services/leaderboards/ranking_system.h"
#include "platform/animation/clip_player.h"
#include "platform/base/enums.h"
#include "platform/content/type.h"
#include "platform/text/text.h"

namespace {

// The enumerator's name is part of the stored key, so renaming a kind or a mode would leave its
// old record unread.
std::string KillCountKey(FieldObjectType otype) { return ScoreManager::SaveKeyMonsterKillCount + EnumName(otype); }
std::string BestScoreKey(LevelType mode) { return ScoreManager::SaveKeyBestScore + EnumName(mode); }

}  // namespace

void ScoreManager::Describe(Type<ScoreManager>& type) {
  type.Base<Component>()
      .Field("countLbl", &ScoreManager::countLbl)
      .Field("lblAni", &ScoreManager::lblAni)
      .State("TotalKill", &ScoreManager::TotalKill);
}

void ScoreManager::OnLoaded() {
  if (!countLbl || !lblAni) throw ContentError("ScoreManager needs 'countLbl' and 'lblAni'");
}

void ScoreManager::Start() {
  OnChangeKillCount.Add(this, &ScoreManager::ChangeKillCount);
  ShowScore(0);
  LoadRecords();
}

void ScoreManager::LoadRecords() {
  if (auto stored = CurrentUser::GetDataObject<decltype(lRunningTotal_)>(SaveKeyRunningTotal)) {
    lRunningTotal_ = std::move(*stored);
    return;
  }
  // The first launch with this profile stores a 0 for each mode.
  for (const LevelType mode : EnumValues<LevelType>()) lRunningTotal_[mode] = 0;
  CurrentUser::SaveDataObject(SaveKeyRunningTotal, lRunningTotal_);
}

void ScoreManager::AddKillCount(FieldObjectType otype, int addCount) {
  CurrentUser::Instance()->AddLongValue(KillCountKey(otype), addCount);
  // The listener added in `Start` turns this into one point, whatever `addCount` is.
  OnChangeKillCount(otype);
}

void ScoreManager::ChangeKillCount(FieldObjectType /*otype*/) { AddScore(1); }

void ScoreManager::AddFullBarComboScore(int add) { AddScore(add); }

void ScoreManager::AddScore(int add) {
  // Stores the new score as well as showing it, so the event below already carries the sum.
  ShowScore(TotalKill + add);
  lblAni->Rewind();
  lblAni->Play();
  OnChangeScore(TotalKill);
}

void ScoreManager::ShowScore(int score) {
  TotalKill = score;
  countLbl->set_text(std::to_string(score));
}

std::int64_t ScoreManager::GetKillCount(FieldObjectType otype) {
  const Ref<CurrentUser> user = CurrentUser::Instance();
  return user ? user->GetLongValue(KillCountKey(otype)) : 0;
}

int ScoreManager::GetBestScore(LevelType levelType) const {
  const Ref<CurrentUser> user = CurrentUser::Instance();
  return user ? user->GetIntValue(BestScoreKey(levelType)) : 0;
}

int ScoreManager::RunScore() { return Instance() ? Instance()->TotalKill : 0; }

int ScoreManager::GetCurModeBestScore() const { return GetBestScore(LevelAssistant::Instance()->curMode()); }

std::int64_t ScoreManager::GetRunningTotal(LevelType levelType) const {
  const auto found = lRunningTotal_.find(levelType);
  return found != lRunningTotal_.end() ? found->second : 0;
}

void ScoreManager::SetScore(LevelType levelType, int score) {
  lRunningTotal_[levelType] += score;
  CurrentUser::SaveDataObject(SaveKeyRunningTotal, lRunningTotal_);
  // Compared before the new best is stored below, or no run would count as one. With a best of 40,
  // a run of 35 submits -1 and one of 52 submits 52; a tie is not a new best. The running total
  // grows in each case.
  const bool isNewBest = score > GetBestScore(levelType);
  if (const Ref<RankingSystem> boards = RankingSystem::Instance()) {
    boards->SubmitScore(levelType, isNewBest ? score : -1, lRunningTotal_[levelType]);
  }
  if (isNewBest) CurrentUser::Instance()->SetIntValue(BestScoreKey(levelType), score);
}

void ScoreManager::SaveCurModeScore() {
  CurrentUser::Instance()->totalKillCount += TotalKill;
  SetScore(LevelAssistant::Instance()->curMode(), TotalKill);
  // Comes last, because the lines above still read `TotalKill`. This reset does not raise
  // `OnChangeScore`.
  ShowScore(0);
}
