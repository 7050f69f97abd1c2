#include "framework/ui/clips/click_feedback.h"

#include "framework/ui/audio/content_sound.h"
#include "framework/ui/clips/content_animator.h"

namespace Ondrix {

ClickFeedback ClickFeedback::Of(const Component& button) {
  return {button.GetComponent<ContentAnimator>(), button.GetComponent<ContentSound>()};
}

void ClickFeedback::Play() const {
  // The click may have hidden the button, and the clip would then wait for its next showing.
  if (animator && animator->isActiveAndEnabled()) animator->Play(kEvent);
  if (sound) sound->Play(kEvent);
}

}  // namespace Ondrix
