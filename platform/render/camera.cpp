/*
 * Builds a camera's matrices and converts points between world, viewport and screen. All of it
 * rests on `HalfExtent`, so what is drawn and what is converted agree on framing. Enabled cameras
 * keep themselves in one shared list, in the order they were enabled, and `main` searches it.
 */
#include "platform/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/render/drawing.h"
#include "platform/render/screen.h"
#include "platform/render/texture.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

constexpr float kHeldAspect = 9.0f / 16;

std::vector<Ref<Camera>> enabledCameras;

}  // namespace

void Camera::Describe(Type<Camera>& type) {
  type.Base<Component>()
      .Field("orthographic", &Camera::orthographic)
      .Field("fieldOfView", &Camera::fieldOfView)
      .Field("orthographicSize", &Camera::orthographicSize)
      .Field("holdWidth", &Camera::holdWidth)
      .Field("wideZoom", &Camera::wideZoom)
      .Field("nearClip", &Camera::nearClip)
      .Field("farClip", &Camera::farClip)
      .Field("depth", &Camera::depth)
      .Field("cullingMask", &Camera::cullingMask)
      .Field("clearMode", &Camera::clearMode)
      .Field("backgroundColor", &Camera::backgroundColor);
}

const std::vector<Ref<Camera>>& Camera::all() { return enabledCameras; }

// The first enabled camera with the tag wins; without one the reference is empty.
Ref<Camera> Camera::main() {
  for (const Ref<Camera>& camera : enabledCameras) {
    if (camera->object().tag == "MainCamera") return camera;
  }
  return {};
}

Vector2 Camera::pixelSize() const {
  return targetTexture ? Vector2(targetTexture->width(), targetTexture->height()) : screen::size();
}

float Camera::aspect() const { return pixelSize().x / pixelSize().y; }

Matrix4 Camera::viewMatrix() const {
  const Quaternion back = Inverse(transform().rotation());
  // Undoes the camera's position and then its rotation; its scale is left out.
  return ComposeMatrix(back * -transform().position(), back, Vector3(1));
}

Matrix4 Camera::projectionMatrix() const {
  const Vector2 half = HalfExtent();
  if (orthographic) return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
  // `half.y` is the tangent of half the angle, so `atan` gives back an angle that includes the
  // adjustments of `HalfExtent`.
  return glm::perspectiveLH_NO(2 * std::atan(half.y), aspect(), nearClip, farClip);
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  const Vector3 seen = TransformPoint(viewMatrix(), world);
  // A perspective view widens in proportion to depth; an orthographic one is equally wide
  // everywhere.
  const float spread = orthographic ? 1 : seen.z;
  // A point level with the camera has no place in a perspective view, and the division below would
  // be by zero.
  if (spread == 0) return {};
  return {Vector2(seen) / (HalfExtent() * spread * 2.0f) + 0.5f, seen.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  // Reverses `WorldToViewportPoint`; `viewport.z` is the depth in world units, not a fraction.
  const Vector2 across = (Vector2(viewport) * 2.0f - 1.0f) * HalfExtent() * (orthographic ? 1 : viewport.z);
  return transform().position() + transform().rotation() * Vector3(across, viewport.z);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const { return screen / Vector3(pixelSize(), 1); }

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const { return viewport * Vector3(pixelSize(), 1); }

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  const Vector3 origin = ScreenToWorldPoint({screen, nearClip});
  if (orthographic) return {origin, transform().forward()};
  return {origin, Normalized(ScreenToWorldPoint({screen, farClip}) - origin)};
}

void Camera::Render() { drawing::DrawToTexture(*this); }

void Camera::OnEnable() { enabledCameras.emplace_back(this); }

void Camera::OnDisable() { std::erase(enabledCameras, Ref(this)); }

// For perspective this is the half size at distance 1, for orthographic the half size in world
// units.
Vector2 Camera::HalfExtent() const {
  float height = orthographic ? orthographicSize : std::tan(fieldOfView * kDegreesToRadians / 2);
  // Keeps the width of a 9:16 view on narrower ones: at aspect 0.45 the height grows by 0.5625 /
  // 0.45 = 1.25.
  if (holdWidth) height *= std::max(1.0f, kHeldAspect / aspect());
  // Wider views zoom in, up to `wideZoom`: aspect 0.75 asks for 1.33, and a `wideZoom` of 1.2
  // limits it to that. Below 1 it counts as 1, since `std::clamp` needs its bounds in order.
  height /= std::clamp(std::min(aspect(), 1.0f) / kHeldAspect, 1.0f, std::max(wideZoom, 1.0f));
  return {height * aspect(), height};
}

}  // namespace platform
