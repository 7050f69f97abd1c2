#pragma once

#include "platform/ui/pressable.h"

namespace platform {

class UiRect;

// A value within a range, from left to right. With `interactable` off it is a bar that only code moves.
class Slider final : public Pressable, public DragHandler {
 public:
  static void Describe(Type<Slider>& type);

  // Spans its parent up to the value; one with a filled image gets that `fillAmount` instead. May be absent.
  Ref<UiRect> fill;
  // Travels the length of its parent. May be absent.
  Ref<UiRect> handle;
  // From bottom to top instead.
  bool vertical = false;
  // Raised by every change, whether the player or code made it.
  Event<float> onValueChanged;

  float value() const { return value_; }
  float minValue() const { return minValue_; }
  float maxValue() const { return maxValue_; }
  // All three keep the value within the range.
  void set_value(float value);
  void set_minValue(float value);
  void set_maxValue(float value);
  float normalizedValue() const { return InverseLerp(minValue_, maxValue_, value_); }

  void OnLoaded() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  bool takesDrags() const override { return IsInteractable(); }
  bool waitsForDragThreshold() const override { return false; }

 private:
  int axis() const { return vertical ? 1 : 0; }
  float Clamped(float value) const;
  void Show();

  float value_ = 0;
  float minValue_ = 0;
  float maxValue_ = 1;
  // Content may give the value before its range.
  bool hasLoaded_ = false;
};

}  // namespace platform
