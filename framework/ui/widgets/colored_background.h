#pragma once

#include "framework/vocabulary.h"
#include "platform/base/color.h"

namespace platform {
class Image;
}  // namespace platform

// Eases the colour of the image on its object towards a target, in unscaled time.
class ColoredBackground : public Component {
 public:
  static void Describe(Type<ColoredBackground>& type);

  // The one that woke last, on which the static functions act.
  static inline Ref<ColoredBackground> main;

  // The target lies `power` of the way from `emptyColor` to `color`.
  static void SetTargetColor(Color color, float power);
  static void SetEmpty() { SetTargetColor(main->emptyColor, 1); }

  Color emptyColor;
  float delay = 0.3f;
  // Where the present change began.
  Color currentColor;
  Color targetColor;

  void Awake() override;
  void Update() override;

 private:
  Ref<Image> image_;
  double actionTime_ = 0;
};
