#include "game/meta/missions/statistics_rows.h"

#include "framework/ui/audio/audio_assistant.h"
#include "framework/ui/localization/localization_assistant.h"
#include "game/gameplay/run/my_game_assitant.h"
#include "game/meta/missions/mission_ladder.h"
#include "game/meta/profile/current_user.h"
#include "game/meta/profile/item_counter.h"
#include "platform/content/type.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/slider.h"

void StatisticsRow::Describe(Type<StatisticsRow>& type) {
  type.Base<Component>()
      .Field("getBtn", &StatisticsRow::getBtn)
      .Field("slider", &StatisticsRow::slider)
      .Field("missionCount", &StatisticsRow::missionCount)
      .Field("rewardLbl", &StatisticsRow::rewardLbl);
}

void StatisticsRow::Refresh() {
  if (!mission_) return;
  const std::int64_t count = mission_->count();
  const MissionScore* target = mission_->GetCurMissionScore();

  RefreshTitle();
  countLbl_->set_text(ToText(count));
  missionCount->set_text(target ? ToText(target->targetScore)
                                : LocalizationAssistant::Instance()->Item("statistics/complete"));
  rewardLbl->set_text(target ? ToText(target->rewardCount) : "-");
  slider->set_value(target ? static_cast<float>(count) / static_cast<float>(target->targetScore) : 1);
  getBtn->set_interactable(mission_->canClaim());
}

void StatisticsRow::Awake() { getBtn->onClick.Add(this, &StatisticsRow::Claim); }

void StatisticsRow::OnEnable() {
  ItemCounter::refresh.Add(this, &StatisticsRow::Refresh);
  Refresh();
}

void StatisticsRow::OnDisable() { ItemCounter::refresh.Remove(this, &StatisticsRow::Refresh); }

void StatisticsRow::Follow(StatisticsMission& mission) {
  mission_ = &mission;
  Refresh();
}

void StatisticsRow::Claim() {
  if (!mission_ || !mission_->canClaim()) return;
  CurrentUser::Instance()->AddItem(ItemID::Diamond, mission_->GetCurMissionScore()->rewardCount);
  AudioAssistant::Shot("Coins");
  mission_->CompleteMission();
  ItemCounter::RefreshAll();
}

void ModeRunningTotalStaticItem::Describe(Type<ModeRunningTotalStaticItem>& type) {
  type.Base<StatisticsRow>()
      .Field("titleLbl", &ModeRunningTotalStaticItem::titleLbl)
      .Field("icon", &ModeRunningTotalStaticItem::icon)
      .Field("curTotalScoreLbl", &ModeRunningTotalStaticItem::countLbl_);
}

void ModeRunningTotalStaticItem::Set(RunningTotalMissionInfo& mission) {
  levelType_ = mission.levelType;
  icon->set_sprite(MyGameAssitant::Instance()->GetModeCoinSprite(levelType_));
  Follow(mission);
}

void ModeRunningTotalStaticItem::RefreshTitle() {
  const Ref<LocalizationAssistant> texts = LocalizationAssistant::Instance();
  titleLbl->set_text(texts->Item(Format("Mode/{0}/title", levelType_)) + "\r\n" + texts->Item("text/Running Total"));
}

void MonsterKillStaticsWindowItem::Describe(Type<MonsterKillStaticsWindowItem>& type) {
  type.Base<StatisticsRow>()
      .Field("icon", &MonsterKillStaticsWindowItem::icon)
      .Field("curKillCount", &MonsterKillStaticsWindowItem::countLbl_);
}

void MonsterKillStaticsWindowItem::Set(MonsterKillMission& mission) {
  icon->set_sprite(MyGameAssitant::Instance()->GetFieldObjectIcon(mission.type));
  Follow(mission);
}
