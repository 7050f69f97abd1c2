#pragma once

#include <optional>

#include "platform/base/geometry.h"

// Between a UI object's own plane and the screen.
namespace platform {

class Canvas;
class SceneObject;

Matrix4 ToScreen(const Canvas& canvas, const SceneObject& object);
// The box around a rectangle of that plane.
Rect Project(const Matrix4& toScreen, const Rect& local);
// Nothing when the plane is scaled to nothing or seen from its edge.
std::optional<Vector2> Unproject(const Matrix4& toScreen, Vector2 point);
// The box around the object's rectangle; its position when it has none.
Rect ScreenBox(const Canvas& canvas, const SceneObject& object);

}  // namespace platform
