/*
 * Each frame the camera works out where it should stand from its target's place and direction,
 * then jumps or eases there through set_position, which stores the place, moves the scene camera
 * and raises onMove. The scene camera is found when the body is emitted, so the size accessors and
 * TakePicture need a body with a camera first, while moving, zooming and following check for one.
 * The nested Discretor derives step sizes from the current view, so its results change with the
 * zoom.
 */
#include "framework/dormant/spaces/space_camera.h"

#include <algorithm>
#include <cmath>

#include "framework/core/extensions/engine_objects.h"
#include "framework/dormant/spaces/plane_steps.h"
#include "framework/runtime/game_time.h"
#include "framework/ui/pages/ui_manager.h"
#include "platform/content/type.h"
#include "platform/render/camera.h"
#include "platform/render/drawing.h"
#include "platform/render/texture.h"
#include "platform/scene/scene_object.h"

namespace Ondrix::Spaces {

float SpaceCamera::Discretor::scaledPeriod() const { return std::ceil(camera->viewSize() * period); }

float SpaceCamera::Discretor::GetValue(float source) const {
  // With a view size of 30 the whole is ceil(1.5) = 2; a source of 0.3 fits 6.67 times, rounded to
  // 7, and gives 2 / 7, about 0.286.
  const float whole = scaledPeriod();
  float parts = std::nearbyint(whole / source);
  // A source beyond the whole, or none, is the whole once.
  if (!(parts >= 1)) parts = 1;
  return whole / parts;
}

void SpaceCamera::Describe(Type<SpaceCamera>& type) { type.Base<SpacePhysicalItem>().Base<Jobs::ISelfUpdate>(); }

float SpaceCamera::viewSize() const { return camera->orthographicSize; }

void SpaceCamera::set_viewSize(float size) { camera->orthographicSize = size; }

float SpaceCamera::viewSizeHorizontal() const { return viewSize() * camera->aspect(); }

void SpaceCamera::set_viewSizeHorizontal(float size) { set_viewSize(size / camera->aspect()); }

void SpaceCamera::set_position(Vector2 position) {
  if (SquaredLength(this->position() - position) < kNoMove) return;
  SpacePhysicalItem::set_position(position);
  if (camera) camera->transform().set_position({position.x, position.y, 0});
  onMove(position);
}

bool SpaceCamera::Zoom(float zoom) {
  // Setting viewSize instead changes the camera without raising onZoom.
  if (!enabled() || !camera || zoom == camera->orthographicSize) return false;
  camera->orthographicSize = zoom;
  onZoom(zoom);
  return true;
}

Bitmap SpaceCamera::TakePicture(int width, int height) {
  const auto target = std::make_shared<Texture>(width, height, Texture::Format::Target);
  camera->targetTexture = target;
  camera->Render();
  Bitmap picture = drawing::ReadPixels(*target);
  // Without this the camera would go on drawing into the texture.
  camera->targetTexture = nullptr;
  // Of colour alone.
  for (Color32& pixel : picture.pixels) pixel.a = 255;
  return picture;
}

Ref<SpaceMonitorObject> SpaceCamera::EmitBody() {
  const Ref<SpaceMonitorObject> emitted = SpacePhysicalItem::EmitBody();
  camera = emitted ? emitted->object().GetComponentInChildren<Camera>(Inactive::Include) : nullptr;
  return emitted;
}

void SpaceCamera::OnEnable() {
  SpacePhysicalItem::OnEnable();
  if (const auto manager = UI::UIManager::Instance()) manager->SetUICamera(camera);
}

void SpaceCamera::OnDisable() {
  SpacePhysicalItem::OnDisable();
  if (const auto manager = UI::UIManager::Instance()) manager->RemoveUICamera(camera);
}

void SpaceCamera::UpdateFrame(Jobs::Updater& updater) {
  if (!target || !target->IsAlive() || !camera) return;
  // The target is updated first, so that the goal is taken from its place in this frame.
  target->SureToUpdate(updater);
  const Vector2 turned = SquaredLength(forward) < kNoMove
                             ? Vector2(0)
                             : Extensions::ExtensionsEngine::Rotate(forward, target->direction());
  const Vector2 goal = target->position() - offset - turned;
  if (smooth <= 0) return set_position(goal);

  const Vector2 gap = position() - goal;
  const float distance = glm::length(gap);
  // The zero test keeps the division below defined when backlash is 0.
  if (distance <= backlash || distance == 0) return;
  // However long the frame, it closes no more than the gap beyond the dead zone.
  const float share = std::min(1.0f, GameTime::DeltaTime() * smooth);
  // With a gap of 1.2, a backlash of 0.2, smooth 3 and a frame of 0.02 s, the step is 1.0 * 0.06 =
  // 0.06.
  const Vector2 step = (gap - gap / distance * backlash) * share;
  if (SquaredLength(step) < kNoMove) return;
  set_position(position() - step);
}

}  // namespace Ondrix::Spaces
