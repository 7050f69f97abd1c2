#pragma once

#include "framework/vocabulary.h"

namespace platform {
class Button;
}

// Offers to go on with a lost run for a rewarded ad. Each showing needs a fresh copy.
class ResurrectionWindow : public Component {
 public:
  static void Describe(Type<ResurrectionWindow>& type);

  Ref<Button> okBtn;
  Ref<Button> cancelBtn;

  void Start() override;

 private:
  void Answer(bool isAccepted);

  bool btnClicked_ = false;
};
