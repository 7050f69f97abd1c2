#pragma once

#include "framework/core/scene_assistant.h"

// Carries one run from the start button through death, the offer of a resurrection and the result window to a fresh
// level under the menu.
class SessionAssistant : public SceneAssistant<SessionAssistant> {
 public:
  enum class Mode { Menu, Playing };

  static void Describe(Type<SessionAssistant>& type);

  // A resurrection was granted in this run.
  static inline bool isUseResurrection = false;
  // With false right before the level is replaced at the end of a run, and with true right after.
  static inline Event<bool> OnChangeLevel;
  Event<Mode> OnChangePlayMode;
  Event<> OnResurrection;

  // The mode stays `Playing` while the end of a run is handled.
  bool isGameOver = false;
  bool isWaitAnswer = false;
  bool isWaitResult = false;

  Mode mode() const { return mode_; }
  void set_mode(Mode mode);
  bool isPlaying() const { return mode_ == Mode::Playing && !isGameOver; }

  // Ignored during a run and while the pages are busy.
  void StartSession();
  void GameOver();
  void ResetData() { isUseResurrection = false; }

  // Accepting shows a rewarded ad, which answers through `RewardCall`.
  void AnswerResurrection(bool resurrection);
  void RewardCall(bool isSuccess);
  void AnserResultWindow() { isWaitResult = false; }

  // For developers: counts no play and skips the start transition.
  void TestStartSession();
  void TestStartSession(int index);

  void Start() override;

 private:
  Routine IStartSession();
  Routine ITestStartSession();
  Routine IEnterField();
  void BeginPlaying();
  Routine IGameOver();
  Routine IEndLevel();
  Routine IReturnToMenu();

  Mode mode_ = Mode::Menu;
};
