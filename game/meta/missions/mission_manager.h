#pragma once

#include <vector>

#include "framework/core/scene_assistant.h"
#include "game/meta/missions/mission_ladder.h"

struct UIAssistantPage;

// Keeps the mission ladders, and their progress in the profile.
class MissionManager : public SceneAssistant<MissionManager> {
 public:
  using MissionInfo = ::MissionInfo;
  using RunningTotalMissionInfo = ::RunningTotalMissionInfo;
  using MonsterKillMission = ::MonsterKillMission;

  static void Describe(Type<MissionManager>& type);

  static constexpr const char* SaveKeyModeMission = "ModeMissionData";
  static constexpr const char* SaveKeyRunningTotalMission = "RunningTotalMissionData";
  static constexpr const char* SaveKeyKill = "MonsterKillData";

  // Active while the statistics window has something to claim. May be absent.
  Ref<SceneObject> newRewardMissionNotice;
  ItemID StraightRewardType = ItemID::coinA;
  ItemID ZigZagRewardType = ItemID::coinB;
  ItemID DungneRewardType = ItemID::coinC;
  ItemID TowerRewardType = ItemID::coinD;

  // Progress is stored by position, so a new ladder goes at the end of its list. The mode ladders are in the order
  // of `LevelType`.
  std::vector<MissionInfo> lMissions;
  std::vector<RunningTotalMissionInfo> lRunningTotalMissions;
  std::vector<MonsterKillMission> lKillMission;

  // How many targets of each ladder were claimed.
  std::vector<int> lModeMissionStatus;
  std::vector<int> lRunningTotalMissionStatus;
  std::vector<int> lKillData;

  // Null when there is no such ladder. A ladder lives as long as the manager.
  MissionInfo* GetModeModeMission(LevelType levelType);
  MissionInfo* GetCurModeMission();
  RunningTotalMissionInfo* GetRunningTotalMission(LevelType levelType);
  MonsterKillMission* GetKillMission(FieldObjectType type);

  // Reads every ladder's progress from the profile. May be repeated.
  void LoadProgress();
  // Each writes the profile to the device.
  void SaveModeMissionData();
  void SaveRunningTotalMissionData();
  void SaveMonsterKillData();

  void CheckNewRewardKillMission();
  void OnShowPage(const UIAssistantPage& page);

  void OnLoaded() override;
  void Start() override;
};
