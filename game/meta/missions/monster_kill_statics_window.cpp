#include "game/meta/missions/monster_kill_statics_window.h"

#include "game/meta/missions/mission_manager.h"
#include "game/meta/missions/statistics_rows.h"
#include "platform/content/type.h"
#include "platform/scene/scene_object.h"

void MonsterKillStaticsWindow::Describe(Type<MonsterKillStaticsWindow>& type) {
  type.Base<Component>()
      .Field("runningTotalItem", &MonsterKillStaticsWindow::runningTotalItem)
      .Field("monsterKillMissionItem", &MonsterKillStaticsWindow::monsterKillMissionItem)
      .Field("contentRoot", &MonsterKillStaticsWindow::contentRoot);
}

void MonsterKillStaticsWindow::Awake() {
  const Ref<MissionManager> missions = MissionManager::Instance();
  for (RunningTotalMissionInfo& mission : missions->lRunningTotalMissions) {
    Instantiate(runningTotalItem, contentRoot)->GetComponent<ModeRunningTotalStaticItem>()->Set(mission);
  }
  for (MonsterKillMission& mission : missions->lKillMission) {
    Instantiate(monsterKillMissionItem, contentRoot)->GetComponent<MonsterKillStaticsWindowItem>()->Set(mission);
  }
}
