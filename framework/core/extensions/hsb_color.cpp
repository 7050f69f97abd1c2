/*
 * Converts colours between red, green, blue and hue, saturation, brightness, blends them in the
 * second form and builds gradients from pairs. Hue is stored as a fraction of a turn while the
 * helpers work in degrees, so it is scaled by 360 on the way in and out. Alpha passes through both
 * conversions unchanged.
 */
#include "framework/core/extensions/hsb_color.h"

#include <algorithm>

#include "platform/animation/gradient.h"
#include "platform/data/format.h"

namespace Ondrix::Extensions {
namespace {

float HueDegrees(Color color, float max, float spread) {
  if (spread == 0) return 0;
  if (color.g == max) return 60 * (color.b - color.r) / spread + 120;
  if (color.b == max) return 60 * (color.r - color.g) / spread + 240;
  // Red is the largest here. More blue than green would make the angle negative, so a full turn is
  // added: (1, 0, 0.5) gives -30 + 360 = 330.
  return 60 * (color.g - color.b) / spread + (color.b > color.g ? 360.0f : 0.0f);
}

// From 0.9 to 0.1 the short way is +72 degrees, so t = 0.75 gives 324 + 54 = 378, which wraps to
// 18, or 0.05. Exactly 360 is left as 1.
float LerpHue(float from, float to, float t) {
  const float degrees = from * 360 + DeltaAngle(from * 360, to * 360) * Clamp01(t);
  return (degrees < 0 || degrees > 360 ? Repeat(degrees, 360) : degrees) / 360;
}

}  // namespace

HSBColor HSBColor::FromColor(Color color) {
  const auto [min, max] = std::minmax({color.r, color.g, color.b});
  // Black would divide by zero in the saturation below.
  if (max <= 0) return {0, 0, 0, color.a};
  return {HueDegrees(color, max, max - min) * 0.0027777778f, (max - min) / max, max, color.a};
}

HSBColor HSBColor::Lerp(const HSBColor& from, const HSBColor& to, float t) {
  const auto mixed = [&](float hue, float saturation) {
    return HSBColor(hue, saturation, platform::Lerp(from._b, to._b, t), platform::Lerp(from._a, to._a, t));
  };
  // Black is tested before grey because it takes over the other's saturation as well as its hue.
  // Grey gives up only the hue, and its zero saturation still blends.
  if (from._b == 0) return mixed(to._h, to._s);
  if (to._b == 0) return mixed(from._h, from._s);
  const float saturation = platform::Lerp(from._s, to._s, t);
  if (from._s == 0) return mixed(to._h, saturation);
  if (to._s == 0) return mixed(from._h, saturation);
  return mixed(LerpHue(from._h, to._h, t), saturation);
}

Color HSBColor::ToColor(bool smooth) const {
  const float degrees = _h * 360;
  const float spread = _b * _s;
  const float max = _b;
  const float min = max - spread;
  const auto between = [&](float distance) {
    const float channel = min + spread * distance / 60;
    return smooth ? Smooth(channel) : channel;
  };
  const auto rgb = [this](float r, float g, float b) { return Color{Clamp01(r), Clamp01(g), Clamp01(b), _a}; };

  if (_s == 0) return rgb(max, max, max);
  // Each sixth of the turn has one channel at the maximum, one at the minimum and one moving
  // between them. Hue 0.25 at full saturation and brightness is 90 degrees, so red is between(30)
  // = 0.5 and the result is (0.5, 1, 0).
  if (degrees < 60) return rgb(max, between(degrees), min);
  if (degrees < 120) return rgb(between(120 - degrees), max, min);
  if (degrees < 180) return rgb(min, max, between(degrees - 120));
  if (degrees < 240) return rgb(min, between(240 - degrees), max);
  if (degrees < 300) return rgb(between(degrees - 240), min, max);
  if (degrees <= 360) return rgb(max, min, between(360 - degrees));
  return rgb(0, 0, 0);
}

std::string HSBColor::ToString() const { return Format("H:{0} S:{1} B:{2}", _h, _s, _b); }

Gradient ColorRange::ToGradient() const {
  if (!start || !end) ThrowNullReference(typeid(HSBColor));
  return {start->ToColor(), end->ToColor()};
}

}  // namespace Ondrix::Extensions
