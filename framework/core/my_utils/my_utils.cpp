/*
 * Small helpers for week starts, full-screen rectangles, short number texts and layer changes
 * across a hierarchy.
 */
#include "framework/core/my_utils/my_utils.h"

#include <typeinfo>

#include "platform/base/log.h"
#include "platform/data/format.h"
#include "platform/ui/ui_rect.h"

namespace MyUtils {

DateTime DateTimeExtensions::StartOfWeek(DateTime moment, DayOfWeek firstDay) {
  // Counts the days back to `firstDay`, with Sunday as 0. Adding 7 keeps the remainder from going
  // negative: for a Sunday in weeks that begin on Monday, (7 + 0 - 1) % 7 = 6.
  return moment.date() - TimeSpan::FromDays((7 + moment.dayOfWeek() - static_cast<int>(firstDay)) % 7);
}

bool RectTransformUtils::RectTransFillEntireScreen(Ref<UiRect> rect) {
  if (!rect) return false;
  rect->FillParent();
  return true;
}

bool RectTransformUtils::RectTransFillEntireScreen(Ref<SceneObject> object) {
  return object && RectTransFillEntireScreen(object->GetComponent<UiRect>());
}

bool RectTransformUtils::RectTransFillEntireScreen(Ref<Transform> transform) {
  if (!transform) return false;
  if (!RectTransFillEntireScreen(transform->GetComponent<UiRect>())) throw std::bad_cast();
  return true;
}

std::string FormattedValue(int value) {
  constexpr std::pair<float, char> kUnits[] = {{1e9f, 'b'}, {1e6f, 'm'}, {1e3f, 'k'}};
  const auto amount = static_cast<float>(value);
  // Units run from largest to smallest, so the first that fits wins. Negative values match none
  // and print in full: -1500 gives "-1500".
  for (const auto& [unit, suffix] : kUnits) {
    if (amount >= unit) return Format("{0:f3}{1}", amount / unit, suffix);
  }
  return std::to_string(value);
}

void ChangeLayersRecursively(Ref<Transform> transform, std::string_view layerName) {
  // The name is resolved before the transform is touched, so an unknown one changes nothing.
  if (const std::optional<Layer> layer = ParseEnum<Layer>(layerName)) {
    transform->object().SetLayerRecursively(*layer);
  } else {
    log::Error("There is no layer '" + std::string(layerName) + "'");
  }
}

}  // namespace MyUtils
