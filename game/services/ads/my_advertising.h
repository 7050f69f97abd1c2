#pragma once

#include "framework/core/scene_assistant.h"

namespace platform::ads {
class Ad;
class Client;
}  // namespace platform::ads

enum class AdType { Regular = 1, Rewarded = 2, Banner = 4 };

// Keeps one ad of each kind loaded, and decides when an interstitial may interrupt the player. Owning `noads` removes
// the banner and the interstitial, never the rewarded ads.
class MyAdvertising : public SceneAssistant<MyAdvertising> {
 public:
  static void Describe(Type<MyAdvertising>& type);

  static bool IsNOAd();
  // Once in a scene, when the item is first seen owned.
  static inline Event<> OnNoAds;
  // When `LoadRewardedAd` has loaded one; not for the reload that follows a show, unless it needed a retry.
  Event<> OnRewardAdLoaded;

  float initalDelay = 10;
  // An interstitial needs more runs and a better Straight score than these, and this long a rest since the last ad.
  int showAdMinPlayCount = 5;
  int highScore = 50;
  float minIntervalShowSec = 120;

  int CountOfReadyAds(AdType type) const;
  void ShowNonRewardedAds(bool isDouble = false);
  // `reward` is told whether the ad was watched to its end: at once when none is shown.
  void ShowRewardedAds(Callback<bool> reward = {});
  void ShowBanner();
  void HideBanner();

  // `onFinish` hears of the first attempt. A failed load is repeated every second.
  void LoadBannerAds(Callback<bool> onFinish = {});
  void LoadNonRewardedAds(Callback<bool> onFinish = {});
  void LoadRewardedAd(Callback<bool> onFinish = {});

  void Refresh();

  void Start() override;

 private:
  using Loader = void (MyAdvertising::*)(Callback<bool>);

  Routine Connect();
  void AddDeveloperButtons();
  // Calls `retry` a second after a failure.
  void Load(ads::Ad& ad, Loader retry, Callback<bool> onFinish);
  Routine Retry(Loader load);
  bool MayInterrupt() const;
  void RestartInterval();
  Routine CheckTime();

  ads::Client* googleAds_ = nullptr;  // null until the delay is over
  bool isCurrentNoAd_ = false;
  bool canShowAd_ = true;
  RoutineHandle cCheckTime_;
};
