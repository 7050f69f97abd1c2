/*
 * Connects to the ad client after a delay, then loads the banner, the interstitial and the
 * rewarded ad in that order. A failed load goes through Retry back to its loader, and the
 * interstitial and the rewarded ad are also loaded anew after a show. Showing either of these
 * restarts the interval, but `canShowAd_` holds back only interstitials. `googleAds_` is null
 * until Connect sets it, so calls that come earlier have to cope with that.
 */
#include "game/services/ads/my_advertising.h"

#include "framework/devtools/debug_panel.h"
#include "game/gameplay/project.h"
#include "game/gameplay/run/score_manager.h"
#include "game/meta/profile/current_user.h"
#include "game/meta/profile/item_counter.h"
#include "platform/content/type.h"
#include "platform/plugins/ads.h"
#include "platform/system/application.h"

namespace {

constexpr float kRetrySeconds = 1;

void StoreNoAds(int count) {
  CurrentUser::Instance()->set_Item(ItemID::noads, count);
  CurrentUser::Instance()->Save();
}

}  // namespace

void MyAdvertising::Describe(Type<MyAdvertising>& type) {
  type.Base<Component>()
      .Field("initalDelay", &MyAdvertising::initalDelay)
      .Field("showAdMinPlayCount", &MyAdvertising::showAdMinPlayCount)
      .Field("highScore", &MyAdvertising::highScore)
      .Field("minIntervalShowSec", &MyAdvertising::minIntervalShowSec)
      .State("isCurrentNoAd", &MyAdvertising::isCurrentNoAd_)
      .State("canShowAd", &MyAdvertising::canShowAd_)
      .Action("ShowBanner", &MyAdvertising::ShowBanner)
      .Action("HideBanner", &MyAdvertising::HideBanner);
}

bool MyAdvertising::IsNOAd() { return CurrentUser::Instance()->Item(ItemID::noads) != 0; }

void MyAdvertising::Start() { StartRoutine(Connect()); }

Routine MyAdvertising::Connect() {
  co_yield WaitForSeconds(initalDelay);
  googleAds_ = &ads::client();
  AddDeveloperButtons();
  ItemCounter::refresh.Add(this, &MyAdvertising::Refresh);

  // Two latches, because a failed start must end the wait too: `answered` opens either way,
  // `connected` only on success. It opens first, so its state is settled when the wait ends.
  const Latch answered, connected;
  googleAds_->Initialize({this, [answered, connected](bool succeeded) {
                            if (succeeded) connected.Open();
                            answered.Open();
                          }});
  co_yield answered;
  if (!connected.isOpen()) co_return;

  // Each load waits for the first attempt of the one before. A failure also opens the latch, and
  // so does an owned `noads`, which answers false at once, so a banner that keeps retrying does
  // not hold up the interstitial.
  for (const Loader load : {&MyAdvertising::LoadBannerAds, &MyAdvertising::LoadNonRewardedAds}) {
    const Latch tried;
    (this->*load)(tried.Opener<bool>());
    co_yield tried;
  }
  LoadRewardedAd();
  // The interval also runs from here, so with the default no interstitial comes in the next 120
  // seconds.
  RestartInterval();
}

void MyAdvertising::AddDeveloperButtons() {
  using Ondrix::DebugTools::DebugPanel;
  const auto removeAds = [] {
    StoreNoAds(1);
    ItemCounter::RefreshAll();
  };
  const auto restoreAds = [this] {
    // The item has to be cleared first, as the banner and interstitial loaders give up while it is
    // owned.
    StoreNoAds(0);
    LoadBannerAds();
    LoadNonRewardedAds();
    LoadRewardedAd();
    ItemCounter::RefreshAll();
  };
  DebugPanel::AddDelegate("Show Video Ads", {this, [this] { ShowRewardedAds(); }});
  DebugPanel::AddDelegate("No Ads [ItemID.noads] = 1", {this, removeAds});
  DebugPanel::AddDelegate("No Ads [ItemID.noads] = 0 ", {this, restoreAds});
}

void MyAdvertising::LoadBannerAds(Callback<bool> onFinish) {
  // Retries pass through this test as well, so getting `noads` ends the banner's retry loop.
  if (!googleAds_ || IsNOAd()) return onFinish(false);
  const auto onAnswer = [this, onFinish](bool isLoaded) {
    onFinish(isLoaded);
    if (isLoaded) ShowBanner();
  };
  Load(googleAds_->banner(), &MyAdvertising::LoadBannerAds, {this, onAnswer});
}

void MyAdvertising::LoadNonRewardedAds(Callback<bool> onFinish) {
  if (!googleAds_ || IsNOAd()) return onFinish(false);
  Load(googleAds_->interstitial(), &MyAdvertising::LoadNonRewardedAds, onFinish);
}

void MyAdvertising::LoadRewardedAd(Callback<bool> onFinish) {
  if (!googleAds_) return onFinish(false);
  const auto onAnswer = [this, onFinish](bool isLoaded) {
    onFinish(isLoaded);
    if (isLoaded) OnRewardAdLoaded();
  };
  Load(googleAds_->rewarded(), &MyAdvertising::LoadRewardedAd, {this, onAnswer});
}

// `onFinish` hears of this attempt only, as Retry calls the loader with an empty callback.
// Retrying through the loader instead of this method repeats the `noads` test and keeps the
// loader's own follow-up, such as showing the banner or announcing the rewarded ad.
void MyAdvertising::Load(ads::Ad& ad, Loader retry, Callback<bool> onFinish) {
  const auto onAnswer = [this, retry, onFinish](bool isLoaded) {
    onFinish(isLoaded);
    if (!isLoaded) StartRoutine(Retry(retry));
  };
  ad.Load({this, onAnswer});
}

Routine MyAdvertising::Retry(Loader load) {
  co_yield WaitForSeconds(kRetrySeconds);
  (this->*load)({});
}

int MyAdvertising::CountOfReadyAds(AdType type) const {
  if (application::isEditor()) return 1;
  if (!googleAds_) return 0;
  switch (type) {
    case AdType::Regular: return googleAds_->interstitial().IsReady() ? 1 : 0;
    case AdType::Rewarded: return googleAds_->rewarded().IsReady() ? 1 : 0;
    default: return 0;
  }
}

bool MyAdvertising::MayInterrupt() const {
  // Both limits are strict: with the defaults, 5 runs or a best Straight score of 50 are not
  // enough, but 6 and 51 are.
  return !Project::Instance()->isSkipAds && !IsNOAd() && CurrentUser::Instance()->playCount > showAdMinPlayCount &&
         ScoreManager::Instance()->GetBestScore(LevelType::Straight) > highScore && canShowAd_;
}

void MyAdvertising::ShowNonRewardedAds(bool /*isDouble*/) {
  if (!googleAds_ || !googleAds_->interstitial().IsReady() || !MayInterrupt()) return;
  // The rest counts from the start of the show. The next interstitial is loaded when the show
  // reports back, whatever its result.
  RestartInterval();
  googleAds_->interstitial().Show({this, [this](ads::ShowResult) { LoadNonRewardedAds(); }});
}

void MyAdvertising::ShowRewardedAds(Callback<bool> reward) {
  // Skipped ads count as watched, so the reward is still paid; with no ad loaded the answer is
  // false.
  if (application::isEditor() || Project::Instance()->isSkipAds) return reward(true);
  if (CountOfReadyAds(AdType::Rewarded) == 0) return reward(false);
  const auto onClosed = [this, reward](ads::ShowResult result) {
    reward(result == ads::ShowResult::Finished);
    // Unannounced, so that a coin pack that has just paid stays off until it is shown again. A retry is announced.
    Load(googleAds_->rewarded(), &MyAdvertising::LoadRewardedAd, {});
  };
  googleAds_->rewarded().Show({this, onClosed});
  // A rewarded ad restarts the rest too, so an interstitial does not follow right behind it.
  RestartInterval();
}

void MyAdvertising::ShowBanner() {
  // `noads` is asked again here, since the item may have been bought while the banner was loading.
  if (googleAds_ && !IsNOAd() && googleAds_->banner().IsReady()) googleAds_->banner().Show({});
}

void MyAdvertising::HideBanner() {
  if (googleAds_) googleAds_->banner().Hide();
}

void MyAdvertising::Refresh() {
  if (isCurrentNoAd_ || !IsNOAd()) return;
  // Set before the event, so a listener that causes another refresh does not raise it a second
  // time.
  isCurrentNoAd_ = true;
  OnNoAds();
  HideBanner();
}

void MyAdvertising::RestartInterval() {
  // The old timer has to stop first, or its end would lift the block too early: started at 0 and
  // restarted at 100, it would allow an ad at 120 instead of 220.
  cCheckTime_.Stop();
  cCheckTime_ = StartRoutine(CheckTime());
}

Routine MyAdvertising::CheckTime() {
  canShowAd_ = false;
  co_yield WaitForSeconds(minIntervalShowSec);
  canShowAd_ = true;
}
