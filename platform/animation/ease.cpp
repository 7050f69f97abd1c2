/*
 * Turns linear progress into eased progress. A table holds one "in" curve for each family, and the
 * "out" and "in-out" forms are reflections of it. The table is indexed by the position in `Ease`,
 * so both must keep the same order, with three values to a family. The flashes run an easing over
 * each of three legs instead.
 */
#include "platform/animation/ease.h"

#include <algorithm>
#include <cmath>

#include "platform/base/math.h"

namespace platform {
namespace {

// A family is given by its "in" curve; the other two are that curve turned around.
using Family = float (*)(float t);

// Works back from the end: at `t` = 1 `fall` is 0 and the tallest arc gives 1; at `t` = 0 it is
// 2.75 and the smallest gives 0. Neighbouring arcs meet at height 0, so the largest value belongs
// to the current arc.
float Bounce(float t) {
  const float fall = (1 - t) * 2.75f;
  const auto arc = [fall](float peak, float height) { return height - (fall - peak) * (fall - peak); };
  return std::max({arc(0, 1), arc(1.5f, 0.25f), arc(2.25f, 0.0625f), arc(2.625f, 0.015625f)});
}

// In the order of `Ease`.
constexpr Family kFamilies[] = {
    [](float t) { return 1 - std::cos(t * kPi / 2); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10 * (t - 1)); },
    [](float t) { return 1 - std::sqrt(1 - t * t); },
    [](float t) { return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * kPi / 0.3f); },
    [](float t) { return t * t * (2.7f * t - 1.7f); },
    Bounce,
};

float Flash(Ease swing, float t) {
  constexpr float kTurningPoints[] = {0, 0.7f, 0.4f, 1};
  const int index = std::min(static_cast<int>(t * 3), 2);
  // With linear legs, `t` = 0.5 is halfway through the second one, from 0.7 to 0.4, which gives
  // 0.55.
  return Lerp(kTurningPoints[index], kTurningPoints[index + 1], Eased(swing, t * 3 - static_cast<float>(index)));
}

}  // namespace

float Eased(Ease ease, float t) {
  // The ends can't be left to the table: the exponential curve would start at 2^-10 instead of 0.
  if (t <= 0 || t >= 1 || ease <= Ease::Linear) return Clamp01(t);
  if (ease == Ease::Flash) return Flash(Ease::Linear, t);
  if (ease == Ease::InFlash) return Flash(Ease::InQuad, t);
  if (ease == Ease::OutFlash) return Flash(Ease::OutQuad, t);
  if (ease == Ease::InOutFlash) return Flash(Ease::InOutQuad, t);

  // `OutQuad` has index 4, so family 1 with remainder 1: 1 - in(1 - t), which is 0.75 at `t` =
  // 0.5.
  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const Family in = kFamilies[index / 3];
  if (index % 3 == 0) return in(t);
  if (index % 3 == 1) return 1 - in(1 - t);
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace platform
