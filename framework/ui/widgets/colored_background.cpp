/*
 * Fades a background between colours: `SetTargetColor` records a start, a target and a time on
 * `main`, and `Update` blends between them.
 */
#include "framework/ui/widgets/colored_background.h"

#include "platform/content/type.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/ui/image.h"

void ColoredBackground::Describe(Type<ColoredBackground>& type) {
  type.Base<Component>()
      .Field("emptyColor", &ColoredBackground::emptyColor)
      .Field("delay", &ColoredBackground::delay)
      .Field("currentColor", &ColoredBackground::currentColor)
      .Field("targetColor", &ColoredBackground::targetColor);
}

void ColoredBackground::SetTargetColor(Color color, float power) {
  // Starts from the colour on screen, so a change made halfway through a fade doesn't jump.
  main->currentColor = main->image_->color();
  main->targetColor = Lerp(main->emptyColor, color, power);
  main->actionTime_ = time::unscaledNow();
}

void ColoredBackground::Awake() {
  image_ = object().GetComponent<Image>();
  main = this;
}

void ColoredBackground::Update() {
  const auto elapsed = static_cast<float>(time::unscaledNow() - actionTime_);
  // With a delay of 0.3, 0.15 seconds in gives the halfway colour. A delay of 0 goes straight to
  // the target and never divides.
  image_->set_color(elapsed < delay ? Lerp(currentColor, targetColor, elapsed / delay) : targetColor);
}
