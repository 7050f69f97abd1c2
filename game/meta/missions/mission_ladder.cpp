/*
 * Tracks how far the player has climbed through lists of score targets and stores that in the
 * MissionManager. CompleteMission raises dataIndex and calls the ladder's own SaveProgress, which
 * copies it to the manager's list at `index` and has the manager save. Ladders over a growing
 * count also compare that count with the current target in canClaim.
 */
#include "game/meta/missions/mission_ladder.h"

#include "game/gameplay/run/score_manager.h"
#include "game/meta/missions/mission_manager.h"
#include "platform/content/type.h"

void MissionScore::Describe(Type<MissionScore>& type) {
  type.Field("targetScore", &MissionScore::targetScore)
      .Field("rewardCount", &MissionScore::rewardCount)
      .Field("rewardType", &MissionScore::rewardType);
}

void MissionLadder::Describe(Type<MissionLadder>& type) {
  type.Field("lTarget", &MissionLadder::lTarget)
      .State("index", &MissionLadder::index)
      .State("dataIndex", &MissionLadder::dataIndex);
}

// Needed before CompleteMission, since a wrong index would save this ladder's progress in another
// one's place.
void MissionLadder::Set(int listIndex, int claimed) {
  index = listIndex;
  dataIndex = claimed;
}

const MissionScore* MissionLadder::GetCurMissionScore() const {
  // The cast turns a negative dataIndex into a huge number, so one comparison covers both ends.
  // With three targets, 0 to 2 give a target and 3 gives null.
  return static_cast<std::size_t>(dataIndex) < lTarget.size() ? &lTarget[dataIndex] : nullptr;
}

void MissionLadder::CompleteMission() {
  // Keeps dataIndex from passing the number of targets. Whether the score was reached isn't tested
  // here.
  if (!GetCurMissionScore()) return;
  ++dataIndex;
  SaveProgress();
}

void MissionInfo::Describe(Type<MissionInfo>& type) {
  type.Base<MissionLadder>().Field("levelType", &MissionInfo::levelType);
}

void MissionInfo::SaveProgress() const {
  // `at` throws if index lies outside the manager's list, before anything is saved.
  MissionManager::Instance()->lModeMissionStatus.at(index) = dataIndex;
  MissionManager::Instance()->SaveModeMissionData();
}

bool StatisticsMission::canClaim() const {
  const MissionScore* target = GetCurMissionScore();
  // A complete ladder has nothing to claim; a count equal to the target is enough.
  return target && count() >= target->targetScore;
}

void RunningTotalMissionInfo::Describe(Type<RunningTotalMissionInfo>& type) {
  type.Base<MissionLadder>().Field("levelType", &RunningTotalMissionInfo::levelType);
}

std::int64_t RunningTotalMissionInfo::count() const { return ScoreManager::Instance()->GetRunningTotal(levelType); }

void RunningTotalMissionInfo::SaveProgress() const {
  MissionManager::Instance()->lRunningTotalMissionStatus.at(index) = dataIndex;
  MissionManager::Instance()->SaveRunningTotalMissionData();
}

void MonsterKillMission::Describe(Type<MonsterKillMission>& type) {
  type.Base<MissionLadder>().Field("type", &MonsterKillMission::type);
}

std::int64_t MonsterKillMission::count() const { return ScoreManager::GetKillCount(type); }

void MonsterKillMission::SaveProgress() const {
  MissionManager::Instance()->lKillData.at(index) = dataIndex;
  MissionManager::Instance()->SaveMonsterKillData();
}
