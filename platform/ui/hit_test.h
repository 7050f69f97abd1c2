#pragma once

#include "platform/base/geometry.h"
#include "platform/base/ref.h"

namespace platform {
class SceneObject;
}

// Points and rectangles are in screen pixels, from the bottom left.
namespace platform::ui {

// The object of the frontmost graphic that takes pointers there.
Ref<SceneObject> HitTest(Vector2 point);
bool IsOverUi(Vector2 point);
// Whether a press there would hit the object or one of its descendants.
bool IsHitAt(const SceneObject& object, Vector2 point);

// The box around the object's rectangle, unclipped. Empty outside a canvas.
Rect ScreenRect(const SceneObject& object);
// Whether it is active under a canvas that is drawn, not faded out, and not wholly clipped or off the screen.
// It may still be covered.
bool IsVisible(const SceneObject& object);

// Between the screen and the object's own space, through its canvas. Both give zero outside a canvas.
Vector2 ScreenToLocal(const SceneObject& object, Vector2 point);
Vector2 LocalToScreen(const SceneObject& object, Vector2 local);

}  // namespace platform::ui
