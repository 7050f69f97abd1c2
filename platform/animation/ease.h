#pragma once

namespace platform {

// How a change is spread over its time. The flashes dart ahead, fall back a little, and then arrive.
enum class Ease {
  Unset,  // whoever eases picks its default
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  Flash,
  InFlash,
  OutFlash,
  InOutFlash,
};

// Exactly 0 up to `t` = 0 and exactly 1 from `t` = 1 on; in between it may overshoot. `Unset` is linear.
float Eased(Ease ease, float t);

}  // namespace platform
