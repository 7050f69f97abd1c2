/*
 * Opens the achievements screen of the platform's game services and offers developers a few
 * buttons. ShowAchievement can be reached from the debug panel and as a named action, and it goes
 * through MyGoogleManager, because the screen is requested only for a signed-in player. The
 * counters are separate from this: they are raised by panel buttons and shown as states.
 */
#include "game/services/game_services/google_achievement.h"

#include "framework/devtools/debug_panel.h"
#include "game/services/game_services/my_google_manager.h"
#include "platform/content/type.h"
#include "platform/plugins/game_services.h"

void GoogleAchievement::Describe(Type<GoogleAchievement>& type) {
  type.Base<Component>()
      .Field("CollectCharacterID", &GoogleAchievement::CollectCharacterID)
      .Field("ClearNormalLevel", &GoogleAchievement::ClearNormalLevel)
      .Field("ClearSpecialLevel", &GoogleAchievement::ClearSpecialLevel)
      .Field("ClearMissionLevel", &GoogleAchievement::ClearMissionLevel)
      .Field("KilltheBoss", &GoogleAchievement::KilltheBoss)
      .Field("Beginner", &GoogleAchievement::Beginner)
      .Field("Intermediate", &GoogleAchievement::Intermediate)
      .Field("Master", &GoogleAchievement::Master)
      .State("testcount_1", &GoogleAchievement::testcount_1)
      .State("testcount_2", &GoogleAchievement::testcount_2)
      .State("testcount_3", &GoogleAchievement::testcount_3)
      .State("testcount_4", &GoogleAchievement::testcount_4)
      .Action("ShowAchievement", &GoogleAchievement::ShowAchievement);
}

void GoogleAchievement::Start() {
  using Ondrix::DebugTools::DebugPanel;
  DebugPanel::AddDelegate("Show Achievement", {this, &GoogleAchievement::ShowAchievement});
  // This and the next three buttons only raise a counter. They do not call CollectCharacter or the
  // Increase methods.
  DebugPanel::AddDelegate("CollectCharacter", {this, [this] { ++testcount_1; }});
  DebugPanel::AddDelegate("IncreaseNormalLevel", {this, [this] { ++testcount_2; }});
  DebugPanel::AddDelegate("IncreaseSpecial", {this, [this] { ++testcount_3; }});
  DebugPanel::AddDelegate("IncreaseMission", {this, [this] { ++testcount_4; }});
}

void GoogleAchievement::ShowAchievement() {
  const Ref<MyGoogleManager> account = MyGoogleManager::Instance();
  // The screen does not follow by itself once the sign-in succeeds; the player has to ask for it
  // again.
  if (!account->IsLogIn()) return account->SignInFlow();
  // The empty callback means that the outcome of showing the screen is not looked at.
  game_services::client().ShowAchievements({});
}

void GoogleAchievement::CollectCharacter(int /*num*/) {}
void GoogleAchievement::IncreaseNormalLevel(int /*num*/) {}
void GoogleAchievement::IncreaseSpecial(int /*count*/) {}
void GoogleAchievement::IncreaseMission(int /*count*/) {}
void GoogleAchievement::IncreaseKillTheBoss(int /*count*/) {}
