/*
 * Keeps the gift button in step with a cooldown task, and pays a random reward when it is pressed.
 * Awake subscribes to the button, the counters' refresh event and, where there is one, the cloud
 * save, then loads the task. OnRefresh derives canReward_ from the task and sets the button and
 * the notice to match, and Claim goes by that flag.
 */
#include "game/meta/daily/daily_reward_manager.h"

#include "framework/core/values/krandom_extensions.h"
#include "framework/ui/pages/ui_assistant.h"
#include "game/meta/daily/daily_reward_task.h"
#include "game/meta/daily/daily_reward_window.h"
#include "game/meta/profile/current_user.h"
#include "game/meta/profile/item_counter.h"
#include "game/meta/time/true_time.h"
#include "game/services/game_services/google_saved_game.h"
#include "platform/content/type.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/widgets/button.h"

void DailyRewardManager::Describe(Type<DailyRewardManager>& type) {
  type.Base<Component>()
      .Field("lRewardItems", &DailyRewardManager::lRewardItems)
      .Field("rewardGetBtn", &DailyRewardManager::rewardGetBtn)
      .Field("noticeGo", &DailyRewardManager::noticeGo)
      .State("canReward", &DailyRewardManager::canReward_);
}

void DailyRewardManager::OnLoaded() {
  // Claim draws from lRewardItems without looking at its size, so an empty list is refused here.
  if (lRewardItems.empty() || !rewardGetBtn || !noticeGo) {
    throw ContentError("the daily reward needs lRewardItems, rewardGetBtn and noticeGo");
  }
}

void DailyRewardManager::Awake() {
  rewardGetBtn->onClick.Add(this, &DailyRewardManager::Claim);
  ItemCounter::refresh.Add(this, &DailyRewardManager::OnRefresh);
  if (const Ref<GoogleSavedGame> cloud = GoogleSavedGame::Instance()) {
    cloud->OnGameDataLoad.Add(this, &DailyRewardManager::OnGameDataLoad);
  }
  LoadTask();
  OnRefresh();
}

std::string DailyRewardManager::GetTimer() const {
  return task_ ? task_->GetTimer() : std::string(DailyRewardTask::kUnknown);
}

void DailyRewardManager::OnGameDataLoad(bool isLoading) {
  if (!isLoading) {
    LoadTask();
  } else if (task_) {
    // The schedule was handed a shared pointer, so dropping task_ alone might not end the task,
    // and its update could still write the old cooldown.
    TrueTime::Unschedule(*task_);
    task_.reset();
  }
  OnRefresh();
}

void DailyRewardManager::LoadTask() {
  task_ = std::make_shared<DailyRewardTask>(CurrentUser::Instance());
  // Loaded before it is scheduled, because OnStart names no call while nextReward is empty.
  task_->Load();
  TrueTime::Schedule(task_);
}

void DailyRewardManager::OnRefresh() {
  // With task_ null, as during a cloud load, this is false and the button stays disabled.
  canReward_ = task_ && task_->IsGetWaitting();
  rewardGetBtn->set_enabled(canReward_);
  noticeGo->SetActive(canReward_);
}

void DailyRewardManager::Claim() {
  if (!canReward_ || UIAssistant::IsBusy()) return;
  const RewardItem reward = Ondrix::Utilities::KRandomExtensions::GetRandom(lRewardItems);
  // The window and the task get the same drawn reward, so what is shown is what is paid.
  DailyRewardWindow::OpenWindow(reward);
  task_->Get(reward);
}
