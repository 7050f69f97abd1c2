/*
 * Keeps track of whether the player is signed in to the platform's game services, and runs the
 * flows that change it. At start it waits for the services to be available and, if automatic login
 * is on, signs in. Results pass through set_IsLogIn, which tells the listeners and refreshes the
 * counters, while isProcess_ keeps flows from overlapping. The choice about automatic login is
 * stored in the profile: a requested sign-in turns it on, and a sign-out turns it off.
 */
#include "game/services/game_services/my_google_manager.h"

#include "framework/devtools/debug_panel.h"
#include "game/meta/profile/current_user.h"
#include "game/meta/profile/item_counter.h"
#include "platform/content/type.h"
#include "platform/plugins/game_services.h"

namespace {

constexpr float kPollSeconds = 0.1f;

game_services::Client& services() { return game_services::client(); }

}  // namespace

void MyGoogleManager::Describe(Type<MyGoogleManager>& type) {
  type.Base<Component>()
      .Field("googleAutoLoginKey", &MyGoogleManager::googleAutoLoginKey)
      .State("IsLogIn", &MyGoogleManager::IsLogIn)
      .State("isAutoLogin", &MyGoogleManager::isAutoLogin)
      .State("isProcess", &MyGoogleManager::isProcess)
      .Action("SignInFlow", &MyGoogleManager::SignInFlow)
      .Action("SignOutFlow", &MyGoogleManager::SignOutFlow);
}

void MyGoogleManager::set_IsLogIn(bool isLogIn) {
  // Stored before the event is raised, so a listener that asks for the state gets the new one.
  isLogIn_ = isLogIn;
  OnCbangeLogin(isLogIn);
  ItemCounter::RefreshAll();
}

// The stored number is inverted: 0 means that automatic login is on, 1 that it is off.
bool MyGoogleManager::isAutoLogin() const { return CurrentUser::Instance()->GetIntValue(googleAutoLoginKey) == 0; }

void MyGoogleManager::set_isAutoLogin(bool isAutoLogin) {
  CurrentUser::Instance()->SetIntValue(googleAutoLoginKey, isAutoLogin ? 0 : 1);
  CurrentUser::Instance()->Save();
}

Routine MyGoogleManager::ISignInAtStart() {
  using Ondrix::DebugTools::DebugPanel;
  DebugPanel::AddDelegate("Google Sign in", {this, &MyGoogleManager::SignInFlow});
  DebugPanel::AddDelegate("Sign Out", {this, &MyGoogleManager::SignOutFlow});

  const Latch answered, available;
  // Zero is the result that counts as available. Any other makes the code ask for availability and
  // wait for the answer.
  if (services().IsAvailable() == 0) {
    available.Open();
    answered.Open();
  } else {
    services().MakeAvailable({this, [answered, available](bool isAvailable) {
                                if (isAvailable) available.Open();
                                // Opened whether or not the services became available, since the
                                // loop below waits for this one alone.
                                answered.Open();
                              }});
  }
  while (!answered.isOpen()) co_yield WaitForSeconds(kPollSeconds);
  if (!available.isOpen() || !isAutoLogin()) co_return;

  // A remembered account makes a silent attempt worthwhile; otherwise the player is asked
  // directly.
  if (services().lastSignedInAccount()) {
    SignInFlow();
  } else {
    SignInNoSilent();
  }
}

void MyGoogleManager::SignInFlow() {
  if (isLogIn_ || isProcess_ || cSignInFlow) return;
  set_isAutoLogin(true);
  cSignInFlow = StartRoutine(ISignInFlow());
}

Routine MyGoogleManager::ISignInFlow() {
  isProcess_ = true;
  const Latch done;
  const auto onAsked = [this, done](bool isSignedIn) {
    set_IsLogIn(isSignedIn);
    done.Open();
    isProcess_ = false;
  };
  services().SignInSilently({this, [this, done, onAsked](bool isSignedIn) {
                               // When the silent attempt fails, the flow goes on with a real
                               // request. It stays busy, and done stays closed, until onAsked gets
                               // that answer.
                               if (!isSignedIn) return services().SignIn({this, onAsked});
                               set_IsLogIn(true);
                               isProcess_ = false;
                               done.Open();
                             }});
  co_yield done;
}

void MyGoogleManager::SignInNoSilent() {
  if (isLogIn_ || isProcess_) return;
  isProcess_ = true;
  services().SignIn({this, [this](bool isSignedIn) {
                       set_IsLogIn(isSignedIn);
                       isProcess_ = false;
                     }});
}

void MyGoogleManager::SignOutFlow() {
  if (!isProcess_ && isLogIn_) StartRoutine(ISignOutFlow());
}

Routine MyGoogleManager::ISignOutFlow() {
  // Saved before the services are called, so the next start does not sign the player in again even
  // if this flow is cut short.
  set_isAutoLogin(false);
  isProcess_ = true;

  const Latch signedOut;
  services().SignOut({this, [this, signedOut] {
                        // The player counts as signed out from here, but isProcess_ holds until
                        // the access is revoked, so no sign-in can start in between.
                        set_IsLogIn(false);
                        signedOut.Open();
                      }});
  co_yield signedOut;
  const Latch revoked;
  services().RevokeAccess(revoked.Opener());
  co_yield revoked;

  ItemCounter::RefreshAll();
  isProcess_ = false;
}
