/*
 * Shows the score, the mission and the run's coins, and pays them out in a fixed order. `Start`
 * leaves one pair of buttons usable: the mission's if its target was reached, otherwise the
 * coins'. A claim credits the mission's reward and, once its icons have landed, unlocks the coin
 * buttons. Collecting the coins then leaves the window through `SessionAssistant`. Both payments
 * run through `Reward`, which credits first and animates after.
 */
#include "game/meta/windows/result_window.h"

#include <algorithm>

#include "framework/ui/audio/audio_assistant.h"
#include "game/gameplay/modes/level_assistant.h"
#include "game/gameplay/run/my_game_assitant.h"
#include "game/gameplay/run/score_manager.h"
#include "game/gameplay/run/session_assistant.h"
#include "game/meta/missions/mission_manager.h"
#include "game/meta/profile/current_user.h"
#include "game/meta/profile/item_counter.h"
#include "game/meta/windows/cur_mode_coin_collector.h"
#include "game/meta/windows/flying_icons.h"
#include "game/services/ads/my_advertising.h"
#include "platform/animation/tween.h"
#include "platform/data/format.h"
#include "platform/scene/scene_object.h"
#include "platform/system/random.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/slider.h"

namespace {

constexpr float kMissionBarSeconds = 1.5f;
constexpr float kMultiplierPulseSeconds = 0.5f;
// An icon stands for this many coins, within the limits that `IReward` sets.
constexpr int kCoinsPerIcon = 10;
constexpr int kMostIcons = 30;
// For reading the counter's new amount.
constexpr float kRestAfterReward = 0.5f;

bool IsAdReady() { return MyAdvertising::Instance()->CountOfReadyAds(AdType::Rewarded) > 0; }

// Read from the collector each time and not stored here, so the collector must still exist while
// the window is open.
int RunCoins() { return CurModeCoinCollector::Instance()->collectCount; }

void Leave() { SessionAssistant::Instance()->AnserResultWindow(); }

}  // namespace

void ResultWindow::Describe(Type<ResultWindow>& type) {
  type.Base<Component>()
      .Field("curScoreLbl", &ResultWindow::curScoreLbl)
      .Field("newRecord", &ResultWindow::newRecord)
      .Field("congratulation", &ResultWindow::congratulation)
      .Field("missionInfoRoot", &ResultWindow::missionInfoRoot)
      .Field("missionBar", &ResultWindow::missionBar)
      .Field("MissionScoreLbl", &ResultWindow::MissionScoreLbl)
      .Field("rewardTypeIcon", &ResultWindow::rewardTypeIcon)
      .Field("rewardLbl", &ResultWindow::rewardLbl)
      .Field("missionRewardBtnGroup", &ResultWindow::missionRewardBtnGroup)
      .Field("missionRewardBtn", &ResultWindow::missionRewardBtn)
      .Field("missionRewardShowAdBtn", &ResultWindow::missionRewardShowAdBtn)
      .Field("multiplyLbl", &ResultWindow::multiplyLbl)
      .Field("collectCoinIcon", &ResultWindow::collectCoinIcon)
      .Field("collectCoinLbl", &ResultWindow::collectCoinLbl)
      .Field("coinCollectBtn", &ResultWindow::coinCollectBtn)
      .Field("collectCoinShowAdBtn", &ResultWindow::collectCoinShowAdBtn)
      .Field("multiplyLbl2", &ResultWindow::multiplyLbl2)
      .Field("maxMMission", &ResultWindow::maxMMission)
      .Field("maxMCoin", &ResultWindow::maxMCoin)
      .Field("maxMultiplyLblColor", &ResultWindow::maxMultiplyLblColor)
      .Field("coinA", &ResultWindow::coinA)
      .Field("coinB", &ResultWindow::coinB)
      .Field("coinC", &ResultWindow::coinC)
      .Field("coinD", &ResultWindow::coinD)
      .Field("spawnBoundary", &ResultWindow::spawnBoundary)
      .State("mMission", &ResultWindow::mMission_)
      .State("mCoin", &ResultWindow::mCoin_)
      .State("isSpawnFireWork", &ResultWindow::isSpawnFireWork_);
}

void ResultWindow::Start() {
  const Ref<ScoreManager> scores = ScoreManager::Instance();
  curScoreLbl->set_text(ToText(scores->TotalKill));
  // Strictly less, so equalling the best score is no record. It works only while the stored best
  // does not include this run; otherwise the best could not be lower than the score.
  const bool isRecord = scores->GetCurModeBestScore() < scores->TotalKill;
  newRecord->SetActive(isRecord);
  if (isRecord) SpawnFirework();

  const bool isReached = ShowMission(scores->TotalKill);
  if (isReached) SpawnFirework();
  ShowCoins();
  // Drawn once per window and kept, so an ad pays exactly the multiplier that its label shows.
  mMission_ = DrawMultiplier(multiplyLbl, maxMMission);
  mCoin_ = DrawMultiplier(multiplyLbl2, maxMCoin);

  // Collecting leaves the window, so the coins wait for the claim.
  missionRewardBtnGroup->SetActive(isReached);
  EnableMissionButtons(isReached);
  EnableCoinButtons(!isReached);

  missionRewardBtn->onClick.Add(this, [this] { Claim(1); });
  // The multiplier is read at the click. `missionRewardBtn` goes along as the way out if the ad
  // earns nothing.
  missionRewardShowAdBtn->onClick.Add(this,
                                      [this] { MultiplyByAd(&ResultWindow::Claim, mMission_, missionRewardBtn); });
  coinCollectBtn->onClick.Add(this, [this] { Collect(1); });
  collectCoinShowAdBtn->onClick.Add(this, [this] { MultiplyByAd(&ResultWindow::Collect, mCoin_, coinCollectBtn); });
}

bool ResultWindow::ShowMission(int score) {
  if (const MissionInfo* mi = MissionManager::Instance()->GetCurModeMission()) {
    // Copied, so that the shown target and the paid reward stay the same even when
    // `CompleteMission` moves the mission on. `ms_` stays empty without a mission or a current
    // target.
    if (const MissionScore* target = mi->GetCurMissionScore()) ms_ = *target;
  }
  missionInfoRoot->SetActive(ms_.has_value());
  if (!ms_) return false;

  MissionScoreLbl->set_text(ToText(ms_->targetScore));
  rewardLbl->set_text(ToText(ms_->rewardCount));
  rewardTypeIcon->set_sprite(MyGameAssitant::Instance()->GetItemSprite(ms_->rewardType));
  missionBar->set_value(0);
  // The cast keeps the division from dropping its fraction: 30 of 40 fills the bar to 0.75, where
  // whole numbers would give 0.
  tween::Float(0, static_cast<float>(score) / ms_->targetScore, kMissionBarSeconds, {&*missionBar, &Slider::set_value});
  return score >= ms_->targetScore;
}

void ResultWindow::ShowCoins() {
  collectCoinIcon->set_sprite(MyGameAssitant::Instance()->GetModeCoinSprite(LevelAssistant::Instance()->curMode()));
  collectCoinLbl->set_text(ToText(RunCoins()));
  // With no coins there is nothing to multiply, so the ad is not offered. The plain button stays
  // as the way to leave.
  collectCoinShowAdBtn->object().SetActive(RunCoins() > 0);
}

int ResultWindow::DrawMultiplier(Ref<Text> label, int highest) {
  // The upper bound is exclusive, hence the + 1: for a highest of 3 the draw is from 2 and 3.
  // `highest` must be at least 2.
  const int multiplier = random::Range(2, highest + 1);
  label->set_text(Format("X {0}", multiplier));
  if (multiplier == highest) {
    tween::ColorTo(label, maxMultiplyLblColor, kMultiplierPulseSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
  }
  return multiplier;
}

void ResultWindow::SpawnFirework() {
  // A run can both set a record and reach its target. The flag is set by the first call, so the
  // second one adds neither paper nor sound.
  if (std::exchange(isSpawnFireWork_, true)) return;
  const Ref<SceneObject> firework = Instantiate(congratulation, transform());
  firework->transform().ResetLocal();
  // Paper flies behind the window's texts and buttons, so that none of them is hidden while it falls.
  for (const Ref<Transform>& child : transform().children()) {
    if (child->object().GetComponentInChildren<Text>()) {
      firework->transform().set_siblingIndex(child->siblingIndex());
      break;
    }
  }
  AudioAssistant::Shot("newRecord");
}

void ResultWindow::EnableMissionButtons(bool isEnabled) {
  missionRewardBtn->set_interactable(isEnabled);
  // Whether an ad is ready is asked only at this moment. One that loads later does not light the
  // button until the method runs again.
  missionRewardShowAdBtn->set_interactable(isEnabled && IsAdReady());
}

void ResultWindow::EnableCoinButtons(bool isEnabled) {
  coinCollectBtn->set_interactable(isEnabled);
  collectCoinShowAdBtn->set_interactable(isEnabled && IsAdReady());
}

void ResultWindow::MultiplyByAd(void (ResultWindow::*take)(int), int multiplier, Ref<Button> plainButton) {
  // Both pairs are locked while the ad is up, so that nothing can be paid or left in the meantime.
  EnableMissionButtons(false);
  EnableCoinButtons(false);
  const auto onAdClosed = [this, take, multiplier, plainButton](bool isEarned) {
    if (isEarned) {
      (this->*take)(multiplier);
    } else {
      // The ad button stays off, so the player goes on with the plain amount, which is a
      // multiplier of 1.
      plainButton->set_interactable(true);
    }
  };
  MyAdvertising::Instance()->ShowRewardedAds({this, onAdClosed});
}

void ResultWindow::Claim(int multiplier) {
  MissionInfo* mi = MissionManager::Instance()->GetCurModeMission();
  // Without a mission or a copied target nothing is paid and no button changes.
  if (!mi || !ms_) return;
  // Credits before `CompleteMission`, whose write then includes the reward. A reward of 50 at a
  // multiplier of 3 credits 150. The coin buttons come on in the callback, after the icons have
  // landed, so the two payouts do not overlap.
  Reward(ms_->rewardType, ms_->rewardCount * multiplier, {this, [this] { EnableCoinButtons(true); }});
  // Its one write holds both the reward and the ladder's step.
  mi->CompleteMission();
}

void ResultWindow::Collect(int multiplier) {
  // Locked before anything is paid, so a second click cannot credit the same coins again.
  EnableCoinButtons(false);
  // An empty run skips the reward and its animation and leaves straight away.
  if (RunCoins() <= 0) return Leave();
  Reward(LevelAssistant::Instance()->GetCurModeCoinType(), RunCoins() * multiplier, {this, &Leave});
  // At once, as a claim is: the level's reload still lies between here and the menu's save.
  CurrentUser::Instance()->Save();
}

void ResultWindow::Reward(ItemID item, int rewardCount, Callback<> onFinish) {
  // The amount is in the profile before the first icon appears, so the animation only shows what
  // is already paid.
  CurrentUser::Instance()->AddItem(item, rewardCount);
  EnableMissionButtons(false);
  StartRoutine(IReward(item, rewardCount, std::move(onFinish)));
}

Routine ResultWindow::IReward(ItemID item, int rewardCount, Callback<> onFinish) {
  FlyingIcons icons{.icon = coinA,
                    .count = std::clamp(rewardCount / kCoinsPerIcon, 1, kMostIcons),
                    .window = transform(),
                    .spawnBoundary = spawnBoundary,
                    .currency = item};
  switch (item) {
    case ItemID::coinB: icons.icon = coinB; break;
    case ItemID::coinC: icons.icon = coinC; break;
    case ItemID::coinD: icons.icon = coinD; break;
    // Any other item, diamonds included, flies as coin A to coin A's counter. This affects the
    // picture only, as `Reward` has credited the real item.
    default: icons.currency = ItemID::coinA;
  }
  co_yield Fly(std::move(icons));
  // Comes after the flight, so the counters change when the icons arrive and not when the amount
  // is credited.
  ItemCounter::RefreshAll();
  co_yield WaitForSeconds(kRestAfterReward);
  // Last, because for the run's coins this leaves the window.
  onFinish();
}
