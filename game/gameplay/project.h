#pragma once

#include <cstdint>
#include <string>

#include "framework/core/scene_assistant.h"

// The game's tuning values and store links. Times are seconds unless the name says otherwise.
class Project : public SceneAssistant<Project> {
 public:
  static void Describe(Type<Project>& type);

  // From one line to the next, and from a target to the player beside it.
  float intervalZ = 15;

  // Seconds that a full time bar lasts, before the outfit's bonus.
  float DefaultHP = 6.25f;
  // The fastest drain, in bars a second.
  float HPMultiplyMax = 1;
  float incHPPerKillMonster = 0.15f;
  int DefaultCombo = 15;
  float powerUpTime = 5;
  float shieldTime = 3;

  float startTransitionTime = 2;
  float gameOverTransitionTime = 0.7f;
  float resurrectionTransitiomTime = 2;
  std::int64_t gameOverVibrationMSec = 200;
  float music_volume_max = 1;

  int coinAdRewardCount = 20;
  float adDelay = 0;
  // No ad is shown, and a rewarded one counts as watched.
  bool isSkipAds = false;
  int dailyRewardMinute = 420;
  std::string iosAppID;

  // For developers: nothing ends a run; the arrow keys strike without the steering buttons.
  bool isTestUndeath = false;
  bool IsTest = false;

  // The game's page for a browser, and for the device's own store application.
  std::string storeAppLink() const;
  std::string internalAppLink() const;
  void PrivacyPolicy();

  void OnLoaded() override;
  void Start() override;
};
