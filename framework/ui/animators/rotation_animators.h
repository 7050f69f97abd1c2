#pragma once

#include <limits>

#include "framework/runtime/base_behaviour.h"
#include "platform/content/type.h"

namespace Ondrix {

// Turns its object about its own Z axis by `stepAngle`, `frequency` times a second of unscaled time, and at most
// once a frame.
class StepRotationAnimator : public BaseBehaviour {
 public:
  static void Describe(Type<StepRotationAnimator>& type);

  float stepAngle = 30;
  float frequency = 1;
  // Of the last step, so that the first frame steps.
  float lastTime = std::numeric_limits<float>::lowest();

  void Update() override;
};

// Keeps its object unturned in the world, however its parents turn.
class LockRotation : public BaseBehaviour {
 public:
  static void Describe(Type<LockRotation>& type) { type.Base<BaseBehaviour>(); }

  void Update() override;
};

}  // namespace Ondrix
