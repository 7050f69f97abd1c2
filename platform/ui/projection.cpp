/*
 * Converts between an object's local plane and screen pixels. `ToScreen` builds the matrix that
 * `Project` applies to a rectangle and `Unproject` reverses for a point.
 */
#include "platform/ui/projection.h"

#include <cmath>

#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace platform {

Matrix4 ToScreen(const Canvas& canvas, const SceneObject& object) {
  return canvas.worldToScreen() * object.transform().localToWorld();
}

// The absolute axis lengths add up, so a turned rectangle still fits: 100 by 20 at 90 degrees
// gives 20 by 100.
Rect Project(const Matrix4& toScreen, const Rect& local) {
  const Vector2 centre(TransformPoint(toScreen, Vector3(local.center(), 0)));
  const Vector2 size = glm::abs(Vector2(toScreen[0]) * local.width) + glm::abs(Vector2(toScreen[1]) * local.height);
  return Rect::FromCorners(centre - size / 2.0f, centre + size / 2.0f);
}

// Solves offset = x * right + y * up. With axes (2, 0) and (0, 2) and origin (10, 10), the point
// (30, 50) gives (10, 20).
std::optional<Vector2> Unproject(const Matrix4& toScreen, Vector2 point) {
  const Vector2 right(toScreen[0]), up(toScreen[1]);
  const float determinant = right.x * up.y - right.y * up.x;
  if (std::abs(determinant) < 1e-8f) return std::nullopt;
  const Vector2 offset = point - Vector2(toScreen[3]);
  return Vector2(offset.x * up.y - offset.y * up.x, offset.y * right.x - offset.x * right.y) / determinant;
}

Rect ScreenBox(const Canvas& canvas, const SceneObject& object) {
  const Ref<UiRect> rect = object.GetComponent<UiRect>();
  return Project(ToScreen(canvas, object), rect ? rect->rect() : Rect());
}

}  // namespace platform
