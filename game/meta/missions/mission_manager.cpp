#include "game/meta/missions/mission_manager.h"

#include <algorithm>
#include <array>

#include "framework/ui/pages/ui_assistant.h"
#include "game/gameplay/modes/level_assistant.h"
#include "game/meta/profile/current_user.h"
#include "platform/content/type.h"

namespace {

template <class Ladder, class Kind>
Ladder* FindLadder(std::vector<Ladder>& ladders, Kind Ladder::* member, Kind kind) {
  const auto ladder = std::ranges::find(ladders, kind, member);
  return ladder == ladders.end() ? nullptr : &*ladder;
}

bool IsProgress(const std::vector<int>& claimed) {
  return std::ranges::none_of(claimed, [](int count) { return count < 0; });
}

// Entries beyond the last ladder are kept: a newer version of the game may have written them.
template <class Ladder>
std::vector<int> LoadLadders(const char* key, std::vector<Ladder>& ladders) {
  auto claimed = CurrentUser::GetDataObject<std::vector<int>>(key, IsProgress).value_or(std::vector<int>());
  if (claimed.size() < ladders.size()) {
    claimed.resize(ladders.size());
    CurrentUser::SaveDataObject(key, claimed);
  }
  for (int index = 0; index < std::ssize(ladders); ++index) ladders[index].Set(index, claimed[index]);
  return claimed;
}

void SaveLadders(const char* key, const std::vector<int>& claimed) {
  CurrentUser::SaveDataObject(key, claimed);
  CurrentUser::Instance()->Save();
}

}  // namespace

void MissionManager::Describe(Type<MissionManager>& type) {
  type.Base<Component>()
      .Field("newRewardMissionNotice", &MissionManager::newRewardMissionNotice)
      .Field("StraightRewardType", &MissionManager::StraightRewardType)
      .Field("ZigZagRewardType", &MissionManager::ZigZagRewardType)
      .Field("DungneRewardType", &MissionManager::DungneRewardType)
      .Field("TowerRewardType", &MissionManager::TowerRewardType)
      .Field("lMissions", &MissionManager::lMissions)
      .Field("lRunningTotalMissions", &MissionManager::lRunningTotalMissions)
      .Field("lKillMission", &MissionManager::lKillMission)
      .State("lModeMissionStatus", &MissionManager::lModeMissionStatus)
      .State("lRunningTotalMissionStatus", &MissionManager::lRunningTotalMissionStatus)
      .State("lKillData", &MissionManager::lKillData);
}

MissionInfo* MissionManager::GetModeModeMission(LevelType levelType) {
  return FindLadder(lMissions, &MissionInfo::levelType, levelType);
}

MissionInfo* MissionManager::GetCurModeMission() { return GetModeModeMission(LevelAssistant::Instance()->curMode()); }

RunningTotalMissionInfo* MissionManager::GetRunningTotalMission(LevelType levelType) {
  return FindLadder(lRunningTotalMissions, &RunningTotalMissionInfo::levelType, levelType);
}

MonsterKillMission* MissionManager::GetKillMission(FieldObjectType type) {
  return FindLadder(lKillMission, &MonsterKillMission::type, type);
}

void MissionManager::LoadProgress() {
  lModeMissionStatus = LoadLadders(SaveKeyModeMission, lMissions);
  lRunningTotalMissionStatus = LoadLadders(SaveKeyRunningTotalMission, lRunningTotalMissions);
  lKillData = LoadLadders(SaveKeyKill, lKillMission);
}

void MissionManager::SaveModeMissionData() { SaveLadders(SaveKeyModeMission, lModeMissionStatus); }
void MissionManager::SaveRunningTotalMissionData() {
  SaveLadders(SaveKeyRunningTotalMission, lRunningTotalMissionStatus);
}
void MissionManager::SaveMonsterKillData() { SaveLadders(SaveKeyKill, lKillData); }

void MissionManager::CheckNewRewardKillMission() {
  if (!newRewardMissionNotice) return;
  newRewardMissionNotice->SetActive(std::ranges::any_of(lKillMission, &StatisticsMission::canClaim) ||
                                    std::ranges::any_of(lRunningTotalMissions, &StatisticsMission::canClaim));
}

void MissionManager::OnShowPage(const UIAssistantPage& page) {
  if (page.name == "Menu") CheckNewRewardKillMission();
}

void MissionManager::OnLoaded() {
  const std::array coins = {StraightRewardType, ZigZagRewardType, DungneRewardType, TowerRewardType,
                            StraightRewardType, ZigZagRewardType, DungneRewardType};
  for (std::size_t index = 0; index < std::min(coins.size(), lMissions.size()); ++index) {
    for (MissionScore& target : lMissions[index].lTarget) target.rewardType = coins[index];
  }
}

void MissionManager::Start() {
  LoadProgress();
  CheckNewRewardKillMission();
  UIAssistant::onShowPage.Add(this, &MissionManager::OnShowPage);
}
