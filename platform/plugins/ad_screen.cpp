/*
 * Runs a test ad against the clock, swaps its two views when the time is up, and answers onClosed
 * with whether it was watched to the end.
 */
#include "platform/plugins/ad_screen.h"

#include <algorithm>

#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/system/replies.h"
#include "platform/ui/widgets/slider.h"

namespace platform {

void AdScreen::Describe(Type<AdScreen>& type) {
  type.Base<ModalScreen>()
      .Field("seconds", &AdScreen::seconds)
      .Field("progress", &AdScreen::progress)
      .Field("whilePlaying", &AdScreen::whilePlaying)
      .Field("whenPlayed", &AdScreen::whenPlayed)
      .Action("Leave", &AdScreen::Leave);
}

void AdScreen::Leave() {
  // Only a Close that succeeds posts the answer.
  if (Close()) replies::Post(onClosed, hasPlayed() ? ads::ShowResult::Finished : ads::ShowResult::Skipped);
}

void AdScreen::Update() {
  // The cap keeps one long stall from playing the ad to its end.
  elapsed_ += std::min(time::unscaledDelta(), time::kMaximumDelta);
  progress->set_value(elapsed_ / seconds);
  if (!hasPlayed()) return;
  whilePlaying->SetActive(false);
  whenPlayed->SetActive(true);
  // The ad has nothing left to count, so the updates end here.
  set_enabled(false);
}

}  // namespace platform
