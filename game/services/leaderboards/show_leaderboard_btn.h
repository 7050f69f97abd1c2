#pragma once

#include "framework/ui/clips/click_feedback.h"

namespace platform {
class Button;
}

// The menu's button that opens the leaderboards.
class ShowLeaderboardBtn : public Component {
 public:
  static void Describe(Type<ShowLeaderboardBtn>& type);

  void Start() override;

 private:
  void OnClick();

  Ondrix::ClickFeedback feedback_;
};
