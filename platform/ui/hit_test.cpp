/*
 * Finds the object under a screen point across all canvases, and converts between the screen and
 * an object's own space. These functions find the object's nearest canvas and work through its
 * projection.
 */
#include "platform/ui/hit_test.h"

#include "platform/render/screen.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/projection.h"
#include "platform/ui/rect_clip.h"

namespace platform::ui {
namespace {

// The part of the screen that the clips above the object leave to it.
Rect WindowOf(const Canvas& canvas, const SceneObject& object) {
  Rect window = Rect::FromCorners({}, screen::size());
  // Starts at the object, so its own clip counts, and stops short of the canvas, which must be
  // above it. Clips spanning 0 to 100 and 60 to 200 leave 60 to 100.
  for (Ref<Transform> level = object.transform(); level != &canvas.transform(); level = level->parent()) {
    const Ref<RectClip> clip = level->GetComponent<RectClip>();
    if (clip && clip->enabled()) window = window.Intersection(ScreenBox(canvas, level->object()));
  }
  return window;
}

}  // namespace

Ref<SceneObject> HitTest(Vector2 point) {
  Ref<Canvas> front;
  Ref<SceneObject> frontHit;
  for (const Ref<Canvas>& canvas : Canvas::All()) {
    // A canvas becomes `front` only when something on it is hit, so an empty spot lets the point
    // through to those behind.
    if (!canvas->isOnScreen() || (front && front->IsInFrontOf(*canvas))) continue;
    if (const Ref<SceneObject> hit = canvas->HitTest(point)) {
      front = canvas;
      frontHit = hit;
    }
  }
  return frontHit;
}

bool IsOverUi(Vector2 point) { return static_cast<bool>(HitTest(point)); }

bool IsHitAt(const SceneObject& object, Vector2 point) {
  // Goes by what is frontmost, so a cover from elsewhere makes this false even inside the object's
  // rectangle.
  const Ref<SceneObject> hit = HitTest(point);
  return hit && hit->transform().IsUnder(object.transform());
}

Rect ScreenRect(const SceneObject& object) {
  const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
  return canvas ? ScreenBox(*canvas, object) : Rect();
}

bool IsVisible(const SceneObject& object) {
  const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
  if (!object.activeInHierarchy() || !canvas || !canvas->isOnScreen()) return false;
  // Only whether there is an answer matters here, not the point it gives.
  if (CanvasGroup::EffectOn(object).alpha <= 0 || !Unproject(ToScreen(*canvas, object), {})) return false;

  // Not by their intersection: a text may overflow a rectangle that has no size.
  const Rect box = ScreenBox(*canvas, object), window = WindowOf(*canvas, object);
  // A box of no width at x 50 passes in a window from 0 to 100; one that merely touches the edge,
  // at 0 or 100, does not.
  return !window.empty() && box.x < window.max().x && box.max().x > window.x && box.y < window.max().y &&
         box.max().y > window.y;
}

Vector2 ScreenToLocal(const SceneObject& object, Vector2 point) {
  const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
  // Zero also stands for a point that cannot be projected, so callers cannot tell it from the
  // object's origin.
  return canvas ? Unproject(ToScreen(*canvas, object), point).value_or(Vector2()) : Vector2();
}

Vector2 LocalToScreen(const SceneObject& object, Vector2 local) {
  const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
  return canvas ? Vector2(TransformPoint(ToScreen(*canvas, object), Vector3(local, 0))) : Vector2();
}

}  // namespace platform::ui
