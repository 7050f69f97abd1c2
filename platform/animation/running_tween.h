#pragma once

#include <functional>

#include "platform/animation/tween.h"

namespace platform {

struct RunningTween {
  Ref<Object> target;  // empty for a free value without an owner
  float seconds = 0;
  // Takes the eased progress, which may overshoot.
  std::function<void(float)> apply;

  Ease ease = Ease::OutQuad;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Callback<> onUpdate, onComplete;

  double elapsed = 0;
  bool hasEnded = false;

  bool isRunning() const { return !hasEnded && (target || target.id() == ObjectId()); }
};

Tween StartTween(Ref<Object> target, float seconds, std::function<void(float)> apply);

}  // namespace platform
