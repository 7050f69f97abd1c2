/*
 * Turns a number within a range into the place of a handle and the length of a fill, and a
 * pointer's place back into the number. After loading, setters and drags alike end in `set_value`,
 * which limits the value, redraws the parts and then raises the event if the value changed.
 */
#include "platform/ui/widgets/slider.h"

#include <algorithm>

#include "platform/scene/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/widgets/track.h"

namespace platform {

void Slider::Describe(Type<Slider>& type) {
  type.Base<Pressable>()
      .Field("fill", &Slider::fill)
      .Field("handle", &Slider::handle)
      .Field("vertical", &Slider::vertical)
      .Field("minValue", &Slider::minValue, &Slider::set_minValue)
      .Field("maxValue", &Slider::maxValue, &Slider::set_maxValue)
      .Field("value", &Slider::value, &Slider::set_value);
}

void Slider::set_value(float value) {
  if (!hasLoaded_) {
    value_ = value;
    return;
  }
  const float before = std::exchange(value_, Clamped(value));
  Show();
  if (value_ != before) onValueChanged(value_);
}

void Slider::set_minValue(float value) {
  // Once loaded, passing the value through again fits it to the new range: 3 in a range of 0 to 10
  // becomes 5 when the minimum rises to 5.
  minValue_ = value;
  set_value(value_);
}

void Slider::set_maxValue(float value) {
  maxValue_ = value;
  set_value(value_);
}

void Slider::OnLoaded() {
  Pressable::OnLoaded();
  // Must come first, or `set_value` would merely store the value again without limiting or showing
  // it.
  hasLoaded_ = true;
  set_value(value_);
}

void Slider::OnPointerDown(const PointerEvent& event) {
  Pressable::OnPointerDown(event);
  OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!IsInteractable()) return;
  // The parts are anchored to fractions of their parent, so the pointer is measured along that
  // parent too. Halfway along it, a range of 10 to 20 gives 15.
  const Ref<UiRect> part = handle ? handle : fill;
  const Ref<Transform> parent = part ? part->transform().parent() : nullptr;
  set_value(
      Lerp(minValue_, maxValue_, track::FractionAt(parent ? parent->object() : object(), axis(), event.position)));
}

// Not a number, as 0 / 0 of an empty goal, gives the minimum.
float Slider::Clamped(float value) const { return std::max(minValue_, std::min(value, maxValue_)); }

void Slider::Show() {
  const float fraction = normalizedValue();
  if (handle) track::Span(*handle, axis(), fraction, fraction);
  if (!fill) return;
  if (const Ref<Image> image = fill->GetComponent<Image>(); image && image->fill() != ImageFill::None) {
    image->set_fillAmount(fraction);
  } else {
    track::Span(*fill, axis(), 0, fraction);
  }
}

}  // namespace platform
