/*
 * Keeps each enabled canvas registered and fitted to its camera's view. `Fit` does the geometry:
 * it picks the viewer, sizes the rectangle in canvas units, sets the object in front of the camera
 * and derives the matrices between screen and world. Drawing and hit tests go to `contents_`, and
 * drawing uses the matrix that the last `Fit` left. Canvases without a camera share one overlay
 * camera, made when first needed.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <limits>
#include <tuple>

#include "platform/render/camera.h"
#include "platform/render/sorting_layers.h"
#include "platform/scene/scene.h"
#include "platform/ui/canvas_contents.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/wide_rect.h"

namespace platform {
namespace {

std::vector<Ref<Canvas>> canvases;
Ref<Camera> overlayCamera;

Ref<Camera> OverlayCamera() {
  if (overlayCamera) return overlayCamera;
  const Ref<SceneObject> object = SceneObject::Create("OverlayCamera");
  scene::KeepAcrossLoads(*object);
  overlayCamera = object->AddComponent<Camera>();
  overlayCamera->orthographic = true;
  overlayCamera->depth = std::numeric_limits<float>::max();
  // Canvases do not depend on this mask: `IsSeenBy` compares the viewer alone.
  overlayCamera->cullingMask = {};
  // Leaves the picture of the earlier cameras standing under the overlay.
  overlayCamera->clearMode = ClearMode::Depth;
  return overlayCamera;
}

// Near enough that a flight from the camera's own plane is not mostly depth.
float DistanceFrom(const Camera& camera) {
  // Planes at 0.3 and 1000 with an orthographic size of 5 give 10.3. The second bound keeps the
  // canvas between the planes when they are close together.
  return camera.nearClip + std::min(2 * camera.orthographicSize, (camera.farClip - camera.nearClip) / 2);
}

}  // namespace

void Canvas::Describe(Type<Canvas>& type) {
  type.Base<Renderer>()
      .Field("camera", &Canvas::camera, &Canvas::set_camera)
      .State("scale", &Canvas::scale)
      .State("isWide", &Canvas::isWide);
}

const std::vector<Ref<Canvas>>& Canvas::All() { return canvases; }

Canvas::Canvas() : contents_(std::make_unique<CanvasContents>()) {}

Canvas::~Canvas() = default;

void Canvas::set_camera(Ref<Camera> camera) {
  camera_ = camera;
  // A disabled canvas can wait, as `OnEnable` fits it.
  if (isActiveAndEnabled()) Fit();
}

bool Canvas::isOnScreen() const {
  return isActiveAndEnabled() && viewer_ && viewer_->isActiveAndEnabled() && !viewer_->targetTexture;
}

// Camera depth decides first, then the sorting layer, then the order within it. Both canvases need
// a viewer, which `Fit` sets.
bool Canvas::IsInFrontOf(const Canvas& other) const {
  return std::tuple(viewer_->depth, sorting_layers::Rank(sortingLayerID), sortingOrder) >
         std::tuple(other.viewer_->depth, sorting_layers::Rank(other.sortingLayerID), other.sortingOrder);
}

Ref<SceneObject> Canvas::HitTest(Vector2 point) { return contents_->HitTest(*this, point); }

void Canvas::Fit() {
  viewer_ = camera_ ? camera_ : OverlayCamera();
  const Camera& viewer = *viewer_;
  // A window without size would otherwise lead to divisions by zero.
  const Vector2 pixels = glm::max(viewer.pixelSize(), Vector2(1));
  const bool wasWide = std::exchange(isWide_, pixels.x >= pixels.y * kWideAspect);
  const Vector2 reference = isWide_ ? kWideReferenceSize : kReferenceSize;
  // The tighter side decides and the other gains room: 1080 by 2400 pixels give a scale of 2 and a
  // rectangle of 540 by 1200.
  scale_ = std::min(pixels.x / reference.x, pixels.y / reference.y);

  UiRect& rect = UiRect::Of(object());
  rect.set_anchors({});
  rect.set_pivot(Vector2(0.5f));
  rect.set_size(pixels / scale_);
  // Comes after the new size is set, so that the pages follow a rectangle that is already right.
  if (wasWide != isWide_) {
    object().Visit(Inactive::Skip, [](SceneObject& part) {
      const Ref<WideRect> wide = part.GetComponent<WideRect>();
      if (wide && wide->isActiveAndEnabled()) wide->Follow();
    });
  }

  const float distance = DistanceFrom(viewer);
  const Vector3 centre = viewer.transform().position() + viewer.transform().forward() * distance;
  const Quaternion rotation = viewer.transform().rotation();
  // From the view's centre to the middle of its top edge is half its height, in world units.
  // Measuring it this way suits perspective and orthographic cameras alike.
  const float pixelSize = 2 * glm::distance(centre, viewer.ViewportToWorldPoint({0.5f, 1, distance})) / pixels.y;
  const Ref<Transform> parent = transform().parent();
  transform().set_position(centre);
  transform().set_rotation(rotation);
  // Dividing by the parent's scale keeps a canvas unit at `scale_` pixels wherever the canvas
  // hangs.
  transform().set_localScale(Vector3(pixelSize * scale_) / (parent ? parent->worldScale() : Vector3(1)));

  const Vector3 corner = centre - rotation * Vector3(pixels * (pixelSize / 2), 0);
  screenToWorld_ = ComposeMatrix(corner, rotation, Vector3(pixelSize));
  // Undoes `screenToWorld_` step by step, read from the right: move the corner to the origin, turn
  // back, divide by the pixel size. The zero flattens the depth.
  worldToScreen_ = ComposeMatrix({}, {}, Vector3(1, 1, 0) / pixelSize) *
                   ComposeMatrix({}, Inverse(rotation), Vector3(1)) * ComposeMatrix(-corner, {}, Vector3(1));
}

bool Canvas::IsSeenBy(const Camera& camera) const { return viewer_ == &camera; }

void Canvas::Draw(DrawContext& context) { contents_->Draw(*this, screenToWorld_, context); }

void Canvas::OnLoaded() { UiRect::Of(object()); }

void Canvas::OnEnable() {
  Renderer::OnEnable();
  canvases.emplace_back(this);
  Fit();
}

void Canvas::OnDisable() {
  Renderer::OnDisable();
  std::erase(canvases, this);
}

}  // namespace platform
