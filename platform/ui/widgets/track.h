#pragma once

#include "platform/base/math.h"

namespace platform {

class SceneObject;
class UiRect;

// For the moving parts of sliders and scroll bars. An axis is 0 for x and 1 for y.
namespace track {

// Anchors `part` from one fraction of its parent to another.
void Span(UiRect& part, int axis, float from, float to);
// Where a screen point lies along the object's rectangle: 0 at the left or bottom, 1 at the other end.
float FractionAt(SceneObject& object, int axis, Vector2 point);

}  // namespace track
}  // namespace platform
