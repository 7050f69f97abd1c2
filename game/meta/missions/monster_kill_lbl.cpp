#include "game/meta/missions/monster_kill_lbl.h"

#include "framework/ui/labels/text_targets.h"
#include "game/gameplay/run/score_manager.h"
#include "game/meta/profile/current_user.h"
#include "platform/content/type.h"

void MonsterKillLbl::Describe(Type<MonsterKillLbl>& type) {
  type.Base<Component>()
      .Field("isTotalKillCounter", &MonsterKillLbl::isTotalKillCounter)
      .Field("displayType", &MonsterKillLbl::displayType);
}

void MonsterKillLbl::Refresh(FieldObjectType changed) {
  if (!isTotalKillCounter && changed != displayType) return;
  const std::int64_t kills =
      isTotalKillCounter ? CurrentUser::Instance()->totalKillCount : ScoreManager::GetKillCount(displayType);
  Ondrix::UI::TextTargets::Of(object()).Set(ToText(kills));
}

void MonsterKillLbl::OnEnable() {
  ScoreManager::OnChangeKillCount.Add(this, &MonsterKillLbl::Refresh);
  Refresh(displayType);
}

void MonsterKillLbl::OnDisable() { ScoreManager::OnChangeKillCount.Remove(this, &MonsterKillLbl::Refresh); }
