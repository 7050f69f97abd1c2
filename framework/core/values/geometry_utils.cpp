#include "framework/core/values/geometry_utils.h"

#include <cmath>

#include "platform/scene/transform.h"
#include "platform/ui/ui_rect.h"

namespace Ondrix::Utilities::Utils {
namespace {

Rect Blend(const Rect& a, const Rect& b, float share) {
  const Vector2 position = a.min() + (b.min() - a.min()) * share;
  const Vector2 size = a.size() + (b.size() - a.size()) * share;
  return {position.x, position.y, size.x, size.y};
}

}  // namespace

bool MagnitudeIsLessThan(Vector2 vector, float maxDistance) {
  if (std::abs(vector.x) > maxDistance || std::abs(vector.y) > maxDistance) return false;
  return glm::dot(vector, vector) <= maxDistance * maxDistance;
}

bool MagnitudeIsGreaterThan(Vector2 vector, float maxDistance) {
  return maxDistance <= 0 || !MagnitudeIsLessThan(vector, maxDistance);
}

Ref<UiRect> rect(Ref<Transform> transform) { return transform ? transform->GetComponent<UiRect>() : nullptr; }

Rect Lerp(const Rect& a, const Rect& b, float time) { return Blend(a, b, Clamp01(time)); }

Rect MoveTowards(const Rect& a, const Rect& b, float delta) {
  const float distance = glm::distance(a.min(), b.min());
  if (distance == 0) return delta > 0 ? b : a;
  return delta >= distance ? b : Blend(a, b, delta / distance);
}

}  // namespace Ondrix::Utilities::Utils
