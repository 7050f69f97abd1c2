/*
 * Raises the frame rate after the launch, opens store pages and runs the rating question. Each
 * shown page tagged "POPUP" starts a routine that lets the panels settle, then checks the stored
 * answers and the play count before it opens the page "Review". From there the routine polls a
 * flag, which `QuestionAnser` lowers when that page reports the answer. A yes is kept as a
 * preference, while a later stores the moment from which the question may come again.
 */
#include "game/services/promotion/service_assistant.h"

#include "framework/ui/startup/initial_point.h"
#include "game/gameplay/project.h"
#include "game/meta/profile/current_user.h"
#include "game/services/analytics/frosk_analytics.h"
#include "game/services/promotion/store_links.h"
#include "platform/content/type.h"
#include "platform/system/application.h"
#include "platform/system/date.h"
#include "platform/system/preferences.h"

namespace {

// A stored moment that cannot be read keeps the question away.
bool IsLaterOver() {
  if (!preferences::Has(ServiceAssistant::kNextTimeKey)) return true;
  const std::optional<DateTime> next = DateTime::ParseTicks(preferences::GetString(ServiceAssistant::kNextTimeKey));
  return next && *next <= date::now();
}

}  // namespace

void ServiceAssistant::Describe(Type<ServiceAssistant>& type) {
  type.Base<Component>()
      .Field("reviewPlayCount", &ServiceAssistant::reviewPlayCount)
      .State("rate_it_showen", &ServiceAssistant::rate_it_showen_)
      .State("isQuestionWait", &ServiceAssistant::isQuestionWait_)
      .State("questionIndex", &ServiceAssistant::questionIndex_)
      .Action("OpenAppStore", &ServiceAssistant::OpenAppStore)
      .Action("OpenCompanyPage", &ServiceAssistant::OpenCompanyPage)
      .Action("Quit", &ServiceAssistant::Quit);
}

std::vector<std::string> ServiceAssistant::RequriedLocalizationKeys() const {
  return {"rateit/title", "rateit/description", "rateit/yes", "rateit/no", "rateit/later"};
}

void ServiceAssistant::Awake() {
  if (application::isEditor()) application::set_runInBackground(true);
}

void ServiceAssistant::Start() {
  StartRoutine(RaiseFrameRate());
  // The stored 1 counts as a question already shown, so `CheckPopup` ends early for the whole life
  // of this scene.
  if (preferences::GetInt(kNeverKey) == 1) rate_it_showen_ = true;
  UIAssistant::onShowPage.Add(this, &ServiceAssistant::LevelMapPopup);
}

// The launch sets its own rate near its end, which may come after the game scene has started.
Routine ServiceAssistant::RaiseFrameRate() {
  while (!InitialPoint::IsLaunched()) co_yield NextFrame();
  application::set_targetFrameRate(kFrameRate);
}

void ServiceAssistant::LevelMapPopup(const UIAssistant::Page& page) {
  if (page.HasTag("POPUP")) StartRoutine(CheckPopup(page.name));
}

// Asks only on a page that stays in front once its panels are still.
Routine ServiceAssistant::CheckPopup(std::string pageName) {
  co_yield NextFrame();
  while (CPanel::IsAnyPlaying()) co_yield NextFrame();
  if (UIAssistant::Instance()->currentPageName() != pageName) co_return;
  co_yield NextFrame();
  // Checked after the waits, not before: each popup page starts a routine of its own, and another
  // one may have opened the question meanwhile.
  if (rate_it_showen_ || isQuestionWait_ || preferences::GetInt(kRatedKey) == 1 || !IsLaterOver()) co_return;
  // With the default of 20, a player with 19 runs is passed over and one with 20 is asked.
  if (CurrentUser::Instance()->playCount < reviewPlayCount) co_return;
  co_yield AskToRate();
  rate_it_showen_ = true;
}

Routine ServiceAssistant::AskToRate() {
  while (CPanel::IsAnyPlaying()) co_yield NextFrame();
  // Raised before the page shows, so that if "Review" is itself tagged "POPUP", the routine it
  // starts finds the question open and ends.
  isQuestionWait_ = true;
  UIAssistant::Instance()->ShowPage("Review");
  while (isQuestionWait_) co_yield NextFrame();
  if (questionIndex_) {
    OpenAppStore();
    preferences::SetInt(kRatedKey, 1);
  } else {
    // Ticks written as text, the form that `IsLaterOver` parses back.
    preferences::SetString(kNextTimeKey, std::to_string((date::today() + TimeSpan::FromDays(kLaterDays)).ticks));
    preferences::Save();
  }
  const std::string result = questionIndex_ ? "Yes" : "Later";
  FroskAnalytics::Instance()->Event("Rate It", std::vector<std::string>{"Result:" + result});
}

// Ends the wait in `AskToRate`, which reads the answer once the flag is down.
void ServiceAssistant::QuestionAnser(bool isOk) {
  questionIndex_ = isOk;
  isQuestionWait_ = false;
}

void ServiceAssistant::OpenAppStore() {
  const std::string link = Project::Instance()->internalAppLink();
  if (!link.empty()) application::OpenUrl(link);
}

void ServiceAssistant::OpenCompanyPage() { application::OpenUrl(store_links::DeveloperPage()); }

void ServiceAssistant::Quit() { application::RequestQuit(); }
