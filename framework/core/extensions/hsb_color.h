#pragma once

#include <memory>
#include <string>

#include "framework/vocabulary.h"
#include "platform/base/color.h"

namespace platform {
class Gradient;
}

namespace Ondrix::Extensions {

// Hue, saturation, brightness and alpha, each from 0 to 1. The setters keep them there; the constructors do not.
class HSBColor {
 public:
  static HSBColor FromColor(Color color);
  // `smooth` eases the channel that lies between the other two.
  static Color ToColor(const HSBColor& color, bool smooth = false) { return color.ToColor(smooth); }
  static float Smooth(float t) { return t < 0.5f ? 2 * t * t : (4 - 2 * t) * t - 1; }
  // The hue goes the shorter way round. Black and grey have no hue of their own, and take the other's.
  static HSBColor Lerp(const HSBColor& from, const HSBColor& to, float t);

  HSBColor() = default;
  HSBColor(float h, float s, float b, float a = 1) : _h(h), _s(s), _b(b), _a(a) {}
  explicit HSBColor(Color color) : HSBColor(FromColor(color)) {}

  float h() const { return _h; }
  float s() const { return _s; }
  float b() const { return _b; }
  float a() const { return _a; }
  void set_h(float hue) { _h = Repeat(hue, 1); }
  void set_s(float saturation) { _s = Clamp01(saturation); }
  void set_b(float brightness) { _b = Clamp01(brightness); }
  void set_a(float alpha) { _a = Clamp01(alpha); }

  Color ToColor(bool smooth = false) const;
  std::string ToString() const;

 private:
  float _h = 0;
  float _s = 1;
  float _b = 1;
  float _a = 1;
};

struct ColorRange {
  ColorRange() = default;
  explicit ColorRange(Color color) : ColorRange(color, color) {}
  ColorRange(Color start, Color end) : ColorRange(std::make_shared<HSBColor>(start), std::make_shared<HSBColor>(end)) {}
  ColorRange(std::shared_ptr<HSBColor> start, std::shared_ptr<HSBColor> end)
      : start(std::move(start)), end(std::move(end)) {}

  // Throws `NullReferenceError` while a colour is missing.
  Gradient ToGradient() const;

  std::shared_ptr<HSBColor> start;
  std::shared_ptr<HSBColor> end;
};

}  // namespace Ondrix::Extensions
