/*
 * Runs a session as a chain of routines that wait for pages, panels and level loading. Starting
 * enters the field page and then switches the mode to `Playing`; `GameOver` leads either back into
 * the same run or to the result window, a new level and the menu. The windows answer by clearing
 * `isWaitAnswer` or `isWaitResult`, which the routines poll. `isUseResurrection` carries the
 * answer and also limits a run to one resurrection.
 */
#include "game/gameplay/run/session_assistant.h"

#include "framework/devtools/debug_panel.h"
#include "framework/ui/audio/audio_assistant.h"
#include "framework/ui/pages/ui_assistant.h"
#include "game/gameplay/effects/my_spawn_pool.h"
#include "game/gameplay/level/level_manager.h"
#include "game/gameplay/modes/level_assistant.h"
#include "game/gameplay/player/my_player.h"
#include "game/gameplay/player/player_body.h"
#include "game/gameplay/project.h"
#include "game/gameplay/run/score_manager.h"
#include "game/meta/profile/current_user.h"
#include "game/meta/vibration.h"
#include "game/services/ads/my_advertising.h"

namespace {

constexpr float kSecondsFromDeathToWindow = 1.5f;

// The page manager would drop a switch that is asked for while a panel moves.
Routine SwitchToPage(std::string page) {
  co_yield CPanel::WaitUntilStill();
  UIAssistant::Instance()->ShowPage(page);
}

bool IsRewardedAdReady() { return MyAdvertising::Instance()->CountOfReadyAds(AdType::Rewarded) > 0; }

}  // namespace

void SessionAssistant::Describe(Type<SessionAssistant>& type) {
  type.Base<Component>()
      .State("mode", &SessionAssistant::mode)
      .State("isPlaying", &SessionAssistant::isPlaying)
      .State("isGameOver", &SessionAssistant::isGameOver)
      .State("isUseResurrection", [](SessionAssistant&) { return isUseResurrection; })
      .State("isWaitAnswer", &SessionAssistant::isWaitAnswer)
      .State("isWaitResult", &SessionAssistant::isWaitResult)
      .Action("StartSession", &SessionAssistant::StartSession)
      .Action("TestStartSession", static_cast<void (SessionAssistant::*)()>(&SessionAssistant::TestStartSession));
}

void SessionAssistant::Start() {
  Ondrix::DebugTools::DebugPanel::AddDelegate("TestStartSession", {this, [this] { TestStartSession(); }});
}

void SessionAssistant::set_mode(Mode mode) {
  // Listeners hear of real changes only; setting the current mode again is silent.
  if (std::exchange(mode_, mode) != mode) OnChangePlayMode(mode);
}

void SessionAssistant::StartSession() {
  if (!UIAssistant::IsBusy() && !isPlaying()) StartRoutine(IStartSession());
}

Routine SessionAssistant::IStartSession() {
  ++CurrentUser::Instance()->playCount;
  co_yield IEnterField();
  co_yield LevelManager::current->StartGame();
  BeginPlaying();
}

void SessionAssistant::TestStartSession() { StartRoutine(ITestStartSession()); }

void SessionAssistant::TestStartSession(int index) {
  CurrentUser::Instance()->lastlevelIndex = index;
  TestStartSession();
}

Routine SessionAssistant::ITestStartSession() {
  UIAssistant::ProtectPreviousPage = true;
  co_yield NextFrame();
  co_yield IEnterField();
  BeginPlaying();
}

// Shared by both ways to start. It clears the resurrection of an earlier run and returns only when
// the panels are still and the level has loaded.
Routine SessionAssistant::IEnterField() {
  UIAssistant::ProtectPreviousPage = true;
  ResetData();
  co_yield SwitchToPage("Field");
  // The mode may have been changed a moment ago.
  co_yield WaitWhile{[] { return CPanel::IsAnyPlaying() || LevelAssistant::Instance()->isLoading(); }};
}

void SessionAssistant::BeginPlaying() {
  UIAssistant::ProtectPreviousPage = false;
  isGameOver = false;
  set_mode(Mode::Playing);
}

void SessionAssistant::GameOver() {
  // Once `IGameOver` has set `isGameOver`, `isPlaying()` is false, so another death report during
  // the same ending stops here.
  if (!isPlaying()) return;
  Vibration::Vibrate(Project::Instance()->gameOverVibrationMSec);
  StartRoutine(IGameOver());
}

Routine SessionAssistant::IGameOver() {
  AudioAssistant::Shot("PlayerDie");
  isGameOver = true;
  co_yield WaitWhile{[] { return LevelManager::current->isGameModeTransition; }};
  co_yield WaitForSeconds{kSecondsFromDeathToWindow};
  AudioAssistant::Shot("GameOver");

  // The offer is skipped when this run has already had its resurrection, or when there is no ad to
  // pay for one.
  if (isUseResurrection || !IsRewardedAdReady()) {
    co_yield IEndLevel();
    co_return;
  }

  // Set before the page opens, because `AnswerResurrection` ignores an answer while this is false.
  isWaitAnswer = true;
  co_yield SwitchToPage("Resurrection");
  // The answer alone is not enough: the panels must also be still before the next page is shown.
  co_yield WaitWhile{[this] { return isWaitAnswer || CPanel::IsAnyPlaying(); }};
  if (isUseResurrection) {
    UIAssistant::Instance()->ShowPage("Field");
    // Listeners run while `isPlaying()` is still false; the next line resumes the run.
    // `isUseResurrection` stays true, so the next death goes straight to `IEndLevel`.
    OnResurrection();
    isGameOver = false;
  } else {
    co_yield IEndLevel();
  }
}

void SessionAssistant::AnswerResurrection(bool resurrection) {
  // The window can still be tapped while it fades.
  if (!isWaitAnswer) return;
  // `isWaitAnswer` stays true until the ad reports to `RewardCall`, so the run is held meanwhile.
  // Accepting with no rewarded ad left counts as a refusal.
  if (resurrection && IsRewardedAdReady()) {
    MyAdvertising::Instance()->ShowRewardedAds({this, &SessionAssistant::RewardCall});
    return;
  }
  if (resurrection) MyAdvertising::Instance()->ShowNonRewardedAds();
  RewardCall(false);
}

void SessionAssistant::RewardCall(bool isSuccess) {
  isWaitAnswer = false;
  isUseResurrection = isSuccess;
}

Routine SessionAssistant::IEndLevel() {
  isWaitResult = true;
  co_yield SwitchToPage("ResultWindow");
  co_yield WaitWhile{[this] { return isWaitResult; }};

  // Must precede the return to the menu, since it files the score under the mode that is current
  // now.
  ScoreManager::Instance()->SaveCurModeScore();
  UIAssistant::ProtectPreviousPage = true;
  MyAdvertising::Instance()->ShowNonRewardedAds();
  co_yield NextFrame();
  co_yield IReturnToMenu();
}

Routine SessionAssistant::IReturnToMenu() {
  const Ref<UIAssistant> ui = UIAssistant::Instance();
  co_yield SwitchToPage("Loading");
  ui->FreezPanel("Loading", true);
  co_yield CPanel::WaitUntilStill();

  OnChangeLevel(false);
  // The loader opens the latch when it is done. The pool is reset only then, and listeners hear
  // `true` after both, so they find the new level in place.
  Latch loaded;
  LevelAssistant::Instance()->LoadLevel(loaded.Opener());
  co_yield loaded;
  MySpawnPool::Instance()->ResetAll();
  OnChangeLevel(true);
  co_yield NextFrame();

  MyPlayer::Instance()->pBody->ResetPartTransform();
  ui->FreezPanel("Loading", false);
  // Lets the next run offer a resurrection again.
  ResetData();
  co_yield SwitchToPage("Menu");
  co_yield NextFrame();

  set_mode(Mode::Menu);
  UIAssistant::ProtectPreviousPage = false;
}
