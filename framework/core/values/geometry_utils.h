#pragma once

#include "framework/vocabulary.h"
#include "platform/base/geometry.h"

namespace platform {
class UiRect;
}

namespace Ondrix::Utilities::Utils {

// An equal length counts as less.
bool MagnitudeIsLessThan(Vector2 vector, float maxDistance);
// True for every vector when `maxDistance` is 0 or below.
bool MagnitudeIsGreaterThan(Vector2 vector, float maxDistance);

// Empty unless the object is a UI element.
Ref<UiRect> rect(Ref<Transform> transform);

// From `a` at 0 to `b` at 1, and no further.
Rect Lerp(const Rect& a, const Rect& b, float time);
// The corner moves by `delta` at most, and the size so that both arrive together.
Rect MoveTowards(const Rect& a, const Rect& b, float delta);

}  // namespace Ondrix::Utilities::Utils
