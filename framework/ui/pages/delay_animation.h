#pragma once

#include <string>

#include "framework/vocabulary.h"

namespace platform {
class ClipPlayer;
}

// A pop-up that plays its show clip whenever it is enabled. Its clips run in real time, under
// `UIAssistant::ProtectPreviousPage`.
class DelayAnimation : public Component {
 public:
  static void Describe(Type<DelayAnimation>& type);

  std::string hide;
  std::string show;
  std::string hideAfterPage;

  // Plays the hide clip, shows `hideAfterPage` and deactivates the object. Does nothing while the UI is busy.
  void Hide();

  void OnLoaded() override;
  void OnEnable() override;

 private:
  Routine PlayProtected(std::string clip);
  Routine Leave();

  Ref<ClipPlayer> anim_;
};
