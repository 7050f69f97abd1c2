#pragma once

#include <string>

#include "framework/core/scene_assistant.h"

// Signs the player in to the game services: at the start, unless the player signed out last time, and on request.
class MyGoogleManager : public SceneAssistant<MyGoogleManager> {
 public:
  static void Describe(Type<MyGoogleManager>& type);

  // On every assignment of the sign-in state, also one that changes nothing.
  Event<bool> OnCbangeLogin;

  // The profile's key of the automatic sign-in, where 0 means on.
  std::string googleAutoLoginKey = "googleAutoLogin";

  bool IsLogIn() const { return isLogIn_; }
  void set_IsLogIn(bool isLogIn);
  // A change is written to the device at once.
  bool isAutoLogin() const;
  void set_isAutoLogin(bool isAutoLogin);
  bool isProcess() const { return isProcess_; }
  // The running sign-in of `SignInFlow`, empty when none runs.
  RoutineHandle cSignInFlow;

  // Silently, and if that fails by asking the player. Turns the automatic sign-in on.
  void SignInFlow();
  // Asks the player, and leaves the automatic sign-in as it is.
  void SignInNoSilent();
  // Also revokes the access, and turns the automatic sign-in off.
  void SignOutFlow();

  void Start() override { StartRoutine(ISignInAtStart()); }

 private:
  Routine ISignInAtStart();
  Routine ISignInFlow();
  Routine ISignOutFlow();

  bool isProcess_ = false;
  bool isLogIn_ = false;
};
