/*
 * Connects buttons of the interface to the account, the cloud save and analytics. Components with
 * content fields check them in OnLoaded and fail there with a ContentError, so the later steps can
 * use the fields without a test. Clicks are attached once, in Start or Awake, and passed on to the
 * scene's managers, which keep the state. The sign-in button alone also follows outside changes,
 * through ItemCounter::refresh.
 */
#include "game/services/game_services/game_services_buttons.h"

#include "framework/ui/clips/click_feedback.h"
#include "framework/ui/localization/localization_assistant.h"
#include "framework/ui/pages/cpanel.h"
#include "game/meta/profile/item_counter.h"
#include "game/services/analytics/frosk_analytics.h"
#include "game/services/game_services/google_saved_game.h"
#include "game/services/game_services/my_google_manager.h"
#include "platform/content/type.h"
#include "platform/text/text.h"
#include "platform/ui/widgets/button.h"

void MyGoogleSignInOutBtn::Describe(Type<MyGoogleSignInOutBtn>& type) {
  type.Base<Component>().Field("btn", &MyGoogleSignInOutBtn::btn).Field("text", &MyGoogleSignInOutBtn::text);
}

void MyGoogleSignInOutBtn::OnLoaded() {
  if (!btn || !text) throw ContentError("MyGoogleSignInOutBtn needs 'btn' and 'text'");
}

void MyGoogleSignInOutBtn::Start() {
  const Ondrix::ClickFeedback feedback = Ondrix::ClickFeedback::Of(*this);
  animator = feedback.animator;
  sound = feedback.sound;
  btn->onClick.Add(this, &MyGoogleSignInOutBtn::OnClick);
}

void MyGoogleSignInOutBtn::OnEnable() {
  ItemCounter::refresh.Add(this, &MyGoogleSignInOutBtn::Refresh);
  // Changes made while the button was disabled were not heard, so the label is brought up to date
  // at once.
  Refresh();
}

// Undoes the registration made in OnEnable, so that turning the object off and on does not add up
// handlers.
void MyGoogleSignInOutBtn::OnDisable() { ItemCounter::refresh.Remove(this, &MyGoogleSignInOutBtn::Refresh); }

void MyGoogleSignInOutBtn::Refresh() {
  const bool isSignedIn = MyGoogleManager::Instance()->IsLogIn();
  // The label names what a click will do, not the present state: a signed-in player reads the
  // logout text.
  text->set_text(LocalizationAssistant::Instance()->Item(isSignedIn ? "Option/logout" : "Option/login"));
}

void MyGoogleSignInOutBtn::OnClick() {
  Ondrix::ClickFeedback{animator, sound}.Play();
  const Ref<MyGoogleManager> account = MyGoogleManager::Instance();
  if (account->IsLogIn()) {
    account->SignOutFlow();
  } else {
    account->SignInFlow();
  }
}

void LoadGameBtn::Describe(Type<LoadGameBtn>& type) {
  type.Base<Component>().Field("saveGameBtn", &LoadGameBtn::saveGameBtn);
}

void LoadGameBtn::OnLoaded() {
  if (!saveGameBtn) throw ContentError("LoadGameBtn needs 'saveGameBtn'");
}

void LoadGameBtn::Start() {
  saveGameBtn->onClick.Add(this, [] {
    // Checked at the time of the click. A press while a panel is moving is dropped, not remembered
    // for later.
    if (!CPanel::IsAnyPlaying()) GoogleSavedGame::Instance()->LoadGame();
  });
}

void SaveGameBtn::Describe(Type<SaveGameBtn>& type) {
  type.Base<Component>().Field("saveGameBtn", &SaveGameBtn::saveGameBtn);
}

void SaveGameBtn::OnLoaded() {
  if (!saveGameBtn) throw ContentError("SaveGameBtn needs 'saveGameBtn'");
}

void SaveGameBtn::Start() {
  saveGameBtn->onClick.Add(this, [] {
    if (!CPanel::IsAnyPlaying()) GoogleSavedGame::Instance()->SaveGame();
  });
}

void ShowAchievementBtn::Describe(Type<ShowAchievementBtn>& type) {
  type.Base<Component>().Field("btn", &ShowAchievementBtn::btn);
}

void ShowAchievementBtn::OnLoaded() {
  if (!btn) throw ContentError("ShowAchievementBtn needs 'btn'");
}

void ShowAchievementBtn::Start() {
  btn->onClick.Add(this, [] {});
}

void ShareButton::Describe(Type<ShareButton>& type) { type.Base<Component>(); }

std::vector<std::string> ShareButton::RequriedLocalizationKeys() const {
  return {"share/link-name", "share/link-caption", "share/link-description"};
}

void ShareButton::Awake() {
  const Ref<Button> button = GetComponent<Button>();
  if (!button) throw ContentError("ShareButton needs a Button on its object");
  button->onClick.Add(this, [this] { StartRoutine(ReportPress()); });
}

Routine ShareButton::ReportPress() {
  FroskAnalytics::Instance()->Event("Share Button Press");
  // Nothing is awaited, so the routine ends after its one report; the statement is what makes this
  // method a coroutine.
  co_return;
}
