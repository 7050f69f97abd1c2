#pragma once

#include <string>

#include "framework/ui/clips/click_feedback.h"

namespace platform {
class Button;
}

// Makes its object's button show a page of `UIAssistant`, or the previous one.
class ShowPageBtn : public Component {
 public:
  static void Describe(Type<ShowPageBtn>& type);

  bool isShowPreviousPage = false;
  std::string page;

  void OnClickedBtn();

  void Awake() override;

 private:
  Ondrix::ClickFeedback feedback_;
};

// A button that the back key, Escape, presses too, as long as it is the one enabled last. With neither a page nor
// `isShowPreviousPage` it only does what is bound to the button.
class AndroidBackButton : public Component {
 public:
  static void Describe(Type<AndroidBackButton>& type);

  bool isShowPreviousPage = false;
  std::string pageName;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

 private:
  bool leadsToPage() const { return isShowPreviousPage || !pageName.empty(); }
  void Leave();

  Ref<Button> button_;
  Ondrix::ClickFeedback feedback_;
};
