#pragma once

#include "platform/plugins/ads.h"
#include "platform/plugins/modal_screen.h"

namespace platform {

class Slider;

// A full-screen test ad. It plays in real time, whatever the game's time scale.
class AdScreen final : public ModalScreen {
 public:
  static void Describe(Type<AdScreen>& type);

  float seconds = 3;
  Ref<Slider> progress;
  // The one gives way to the other when the ad has played out.
  Ref<SceneObject> whilePlaying;
  Ref<SceneObject> whenPlayed;

  Callback<ads::ShowResult> onClosed;

  // Counts as a skip until the ad has played out.
  void Leave();

  void Update() override;

 private:
  bool hasPlayed() const { return elapsed_ >= seconds; }

  float elapsed_ = 0;
};

}  // namespace platform
