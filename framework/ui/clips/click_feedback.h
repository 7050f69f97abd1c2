#pragma once

#include "framework/vocabulary.h"

namespace Ondrix {

class ContentAnimator;
class ContentSound;

// The clip and the sound with which a button's object answers a click. It need not have either.
struct ClickFeedback {
  static constexpr const char* kEvent = "OnClick";

  static ClickFeedback Of(const Component& button);

  void Play() const;

  Ref<ContentAnimator> animator;
  Ref<ContentSound> sound;
};

}  // namespace Ondrix
