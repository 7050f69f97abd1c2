#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/scene_assistant.h"
#include "game/meta/daily/reward_item.h"

namespace platform {
class Button;
}

class DailyRewardTask;

// The menu's gift button, which pays one reward from its list for each cooldown.
class DailyRewardManager : public SceneAssistant<DailyRewardManager> {
 public:
  static void Describe(Type<DailyRewardManager>& type);

  std::vector<RewardItem> lRewardItems;
  Ref<Button> rewardGetBtn;
  // Active while a reward is ready.
  Ref<SceneObject> noticeGo;

  std::string GetTimer() const;
  // A cloud load replaces the profile: true lets go of the old one's cooldown, and false takes up the new one's.
  void OnGameDataLoad(bool isLoading);

  void OnLoaded() override;
  void Awake() override;

 private:
  void LoadTask();
  void OnRefresh();
  void Claim();

  // Null until the menu is first shown, and during a cloud load.
  std::shared_ptr<DailyRewardTask> task_;
  bool canReward_ = false;
};
