#pragma once

#include "framework/vocabulary.h"
#include "game/gameplay/modes/level_type.h"

class MonsterKillMission;
class RunningTotalMissionInfo;
class StatisticsMission;

namespace platform {
class Button;
class Image;
class Slider;
class Text;
}  // namespace platform

// One ladder in the statistics window: its count, its current target, and the button that claims the reward.
class StatisticsRow : public Component {
 public:
  static void Describe(Type<StatisticsRow>& type);

  Ref<Button> getBtn;
  Ref<Slider> slider;
  Ref<Text> missionCount;
  Ref<Text> rewardLbl;

  void Refresh();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 protected:
  void Follow(StatisticsMission& mission);

  // Each kind of row has its own name for it in content.
  Ref<Text> countLbl_;

 private:
  // For what depends on the language.
  virtual void RefreshTitle() {}
  void Claim();

  StatisticsMission* mission_ = nullptr;  // the manager's, which lasts as long as the scene
};

class ModeRunningTotalStaticItem : public StatisticsRow {
 public:
  static void Describe(Type<ModeRunningTotalStaticItem>& type);

  Ref<Text> titleLbl;
  // Shows the mode's coin.
  Ref<Image> icon;

  void Set(RunningTotalMissionInfo& mission);

 private:
  void RefreshTitle() override;

  LevelType levelType_ = LevelType::Straight;
};

class MonsterKillStaticsWindowItem : public StatisticsRow {
 public:
  static void Describe(Type<MonsterKillStaticsWindowItem>& type);

  Ref<Image> icon;

  void Set(MonsterKillMission& mission);
};
