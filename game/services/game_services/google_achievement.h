#pragma once

#include <string>

#include "framework/core/scene_assistant.h"

// Opens the achievements screen. The game unlocks none yet: the identifiers wait for their achievements.
class GoogleAchievement : public SceneAssistant<GoogleAchievement> {
 public:
  static void Describe(Type<GoogleAchievement>& type);

  std::string CollectCharacterID = "YOUR_AchievementId_HERE";
  std::string ClearNormalLevel = "YOUR_AchievementId_HERE";
  std::string ClearSpecialLevel = "YOUR_AchievementId_HERE";
  std::string ClearMissionLevel = "YOUR_AchievementId_HERE";
  std::string KilltheBoss = "zumbrel.kill-the-boss";
  std::string Beginner;
  std::string Intermediate;
  std::string Master;

  // Presses of the developer buttons.
  int testcount_1 = 0;
  int testcount_2 = 0;
  int testcount_3 = 0;
  int testcount_4 = 0;

  // Without a signed-in player it only starts a sign-in.
  void ShowAchievement();
  // These unlock nothing yet.
  void CollectCharacter(int num);
  void IncreaseNormalLevel(int num);
  void IncreaseSpecial(int count);
  void IncreaseMission(int count);
  void IncreaseKillTheBoss(int count);

  void Start() override;
};
