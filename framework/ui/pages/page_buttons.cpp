/*
 * Turns button clicks and the back key into page changes of `UIAssistant`. Both components end in
 * `GoTo`, after checking that the UI is not busy. The back buttons share a list and the frame of
 * the last press, so that one press reaches one button.
 */
#include "framework/ui/pages/page_buttons.h"

#include "framework/ui/pages/ui_assistant.h"
#include "platform/input/input.h"
#include "platform/scene/time.h"
#include "platform/ui/widgets/button.h"

namespace {

// The enabled back buttons, in the order they were enabled.
std::vector<Ref<AndroidBackButton>> lList;
// A press that uncovers the next back button must not press that one too.
int backKeyFrame = -1;

void GoTo(bool isPrevious, const std::string& page) {
  if (isPrevious) {
    UIAssistant::Instance()->ShowPreviousPage();
  } else {
    UIAssistant::Instance()->ShowPage(page);
  }
}

}  // namespace

void ShowPageBtn::Describe(Type<ShowPageBtn>& type) {
  type.Base<Component>()
      .Field("isShowPreviousPage", &ShowPageBtn::isShowPreviousPage)
      .Field("page", &ShowPageBtn::page);
}

void ShowPageBtn::Awake() {
  GetComponent<Button>()->onClick.Add(this, &ShowPageBtn::OnClickedBtn);
  feedback_ = Ondrix::ClickFeedback::Of(*this);
}

void ShowPageBtn::OnClickedBtn() {
  // A click while the UI is busy is dropped, feedback included.
  if (UIAssistant::IsBusy()) return;
  GoTo(isShowPreviousPage, page);
  feedback_.Play();
}

void AndroidBackButton::Describe(Type<AndroidBackButton>& type) {
  type.Base<Component>()
      .Field("isShowPreviousPage", &AndroidBackButton::isShowPreviousPage)
      .Field("pageName", &AndroidBackButton::pageName);
}

void AndroidBackButton::Awake() {
  button_ = GetComponent<Button>();
  feedback_ = Ondrix::ClickFeedback::Of(*this);
}

void AndroidBackButton::OnEnable() { lList.emplace_back(this); }

// Taken out wherever it stands: if A and then B were enabled, disabling B makes A the last one
// again.
void AndroidBackButton::OnDisable() { std::erase(lList, this); }

void AndroidBackButton::Start() {
  if (leadsToPage()) button_->onClick.Add(this, &AndroidBackButton::Leave);
}

void AndroidBackButton::Update() {
  // `back()` needs a list that is not empty, which holds while this button is enabled, since
  // `OnEnable` has added it.
  if (!input::IsDown(Key::Escape) || UIAssistant::IsBusy() || !button_->interactable() || lList.back() != this) return;
  // The exchange stores this frame and returns the one before. In frame 120 the first button gets
  // an older number and goes on, and a second one gets 120 and stops. It comes after the other
  // checks, so a button that would not react does not use up the press.
  if (std::exchange(backKeyFrame, time::frame()) == time::frame()) return;
  feedback_.Play();
  if (leadsToPage()) {
    // Called directly, so listeners bound to the button itself do not run for the back key here.
    Leave();
  } else {
    button_->Click();
  }
}

void AndroidBackButton::Leave() {
  if (!UIAssistant::IsBusy()) GoTo(isShowPreviousPage, pageName);
}
