/*
 * Sets an object's rotation from Update, either by adding a step once its interval has passed or
 * by clearing the rotation.
 */
#include "framework/ui/animators/rotation_animators.h"

#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

namespace Ondrix {

void StepRotationAnimator::Describe(Type<StepRotationAnimator>& type) {
  type.Base<BaseBehaviour>()
      .Field("stepAngle", &StepRotationAnimator::stepAngle)
      .Field("frequency", &StepRotationAnimator::frequency)
      .State("lastTime", &StepRotationAnimator::lastTime);
}

void StepRotationAnimator::Update() {
  const auto now = static_cast<float>(time::unscaledNow());
  // At frequency 4 a step is due 0.25 seconds after the last. The wait counts from the frame that
  // stepped, so a late frame delays later steps and missed ones are not made up.
  if (now < lastTime + 1 / frequency) return;
  lastTime = now;
  transform().Rotate({0, 0, stepAngle});
}

void LockRotation::Update() { transform().set_rotation({}); }

}  // namespace Ondrix
