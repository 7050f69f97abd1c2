/*
 * Moves, zooms and turns a space's camera by touch, scrolling and inertia. `CatchCamera` creates
 * the touch control and starts its routine with this operator. The handlers change `position` and
 * `velocity` and raise `crop`; `UpdateFrame` then crops the position and hands it to the camera.
 * While `drag` is set, inertia and the soft bounds rest, and it also ends the two coroutines,
 * `FlyTo` and `NormalizeRotation`. A limiter is optional, and bounds both zoom and position.
 */
#include "framework/dormant/spaces/camera_operator.h"

#include <algorithm>
#include <cmath>

#include "framework/core/coroutines/global_coroutine.h"
#include "framework/core/extensions/engine_objects.h"
#include "framework/devtools/debug_panel.h"
#include "framework/dormant/spaces/plane_steps.h"
#include "framework/dormant/spaces/space.h"
#include "platform/content/type.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace Ondrix::Spaces {
namespace {

using Controls::TouchStory;
using DebugTools::DebugPanel;
using Extensions::ExtensionsEngine::Angle;
using Extensions::ExtensionsEngine::Rotate;

// A tap is quicker than this, and moves no further than this share of the screen's height.
constexpr float kTapSeconds = 0.2f;
constexpr float kTapTravel = 0.05f;
// The inertia is half the finger's speed, and loses this much each second.
constexpr float kInertiaShare = 0.5f;
constexpr float kInertiaDecay = 3;
// Fingers closer than this, in pixels, give no measure for a pinch.
constexpr float kShortestSpan = 1;
// The soft bounds pull back at up to this speed, which the velocity reaches at this rate.
constexpr float kPullSpeed = 4;
constexpr float kPullRate = 10;
constexpr float kZoomEaseRate = 4;
// The view turns back upright in a quarter of a second.
constexpr float kUprightRate = 4;

}  // namespace

Ref<SpaceCamera> CameraOperatorLimiter::camera() const { return cameraOperator ? cameraOperator->camera : nullptr; }

void CameraOperator::Describe(Type<CameraOperator>& type) { type.Base<GameEntity>().Base<Jobs::ISelfUpdate>(); }

void CameraOperator::set_limiter(std::unique_ptr<CameraOperatorLimiter> limiter) {
  limiter_ = std::move(limiter);
  // The limiter reaches the camera through this pointer, so it is set as soon as the limiter is
  // taken over.
  if (limiter_) limiter_->cameraOperator = this;
}

bool CameraOperator::Zoom(float zoom) {
  // Cropped first, so that the test below also covers what the limiter returns. Written as a
  // negation, that test refuses NaN too.
  if (limiter_) zoom = limiter_->CropZoom(zoom);
  // A view of no size sees nothing, and turns every point into the same one.
  if (!(zoom > 0) || !std::isfinite(zoom)) return false;
  return camera->Zoom(zoom);
}

Vector2 CameraOperator::GetViewSize() const { return {2 * camera->viewSizeHorizontal(), 2 * camera->viewSize()}; }

void CameraOperator::CropPosiiton() {
  Vector2 cropped{0};
  if (!limiter_ || !limiter_->CropPosition(position, cropped, GetViewSize())) return;
  // Stops only the part of the velocity that pushes further out. If x is cropped from 12 to 10, an
  // x velocity of 3 becomes 0, while one of -3 and the y velocity stay.
  for (int axis = 0; axis < 2; ++axis) {
    if ((position[axis] > cropped[axis] && velocity[axis] > 0) ||
        (position[axis] < cropped[axis] && velocity[axis] < 0)) {
      velocity[axis] = 0;
    }
  }
  position = cropped;
}

void CameraOperator::ShowPosition(Vector2 position, float zoom, float duration) {
  // Left-over inertia would otherwise push against the flight.
  velocity = {0, 0};
  Coroutines::GlobalCoroutine::Run(FlyTo(position, zoom, duration));
}

void CameraOperator::OnAddToSpace(Space& space) {
  GameEntity::OnAddToSpace(space);
  if (limiter_) limiter_->Initialize(space);
  space.Catch<SpaceCamera>(
      [self = Ref<CameraOperator>(this)](Ref<SpaceCamera> caught) { return self && self->CatchCamera(caught); });
}

bool CameraOperator::CatchCamera(Ref<SpaceCamera> caught) {
  camera = caught;
  controls = std::make_unique<Controls::TouchControl>();
  controls->controlCamera = caught->camera;
  context->SetArgument<Controls::TouchControl>(controls.get());
  space->routineCore.Run(controls->ControlRoutine(this));
  if (limiter_) {
    limiter_->SetupCamera(*caught);
    // Sends the camera's present size through the limiter. The zoom comes before the position,
    // whose cropping depends on the size of the view.
    Zoom(caught->viewSize());
    CropPosiiton();
  }
  return true;
}

void CameraOperator::Control(std::vector<TouchStory>& touches) {
  // The list must not be empty. With more than two touches, the first two count and the others are
  // ignored.
  if (touches.size() == 1) return ControlOne(touches.front());
  ControlTwo(touches[0], touches[1]);
}

void CameraOperator::ControlOne(TouchStory& touch) {
  if (touch.IsBegan()) {
    velocity = {0, 0};
    // A touch that was already under way when the drag ended is ignored until a new one begins.
    drag = true;
  } else if (!drag) {
    return;
  }
  if (allowToMove) {
    // The camera moves against the finger, which keeps the grabbed point under it: a finger moving
    // 2 to the right takes the camera 2 to the left.
    position -= touch.deltaWorldPosition;
    // The camera follows at this frame's update, so the finger's next point is seen from there.
    touch.currentWorldPosition -= touch.deltaWorldPosition;
  }
  crop = true;
  if (!touch.IsComplete()) return;

  drag = false;
  if (allowToMove) {
    const float frame = time::delta();
    // Turns this frame's movement into units per second: 0.2 in 0.02 seconds is 10, which leaves
    // an inertia of -5. A frame of no length would divide by zero.
    velocity = frame > 0 ? touch.deltaWorldPosition * -kInertiaShare / frame : Vector2(0);
  }
  // Measured against the screen's height: on a screen 1000 pixels high, 40 pixels give 0.04 and
  // still count as a tap, 60 do not.
  const float travel = glm::length(touch.completeDeltaScreenPosition.value_or(Vector2(0))) / screen::size().y;
  if (touch.DeltaTime() < kTapSeconds && travel <= kTapTravel) {
    space->clickables.Click(touch.currentWorldPosition, camera->viewSize());
  }
}

void CameraOperator::ControlTwo(TouchStory& first, TouchStory& second) {
  if (first.IsBegan() || second.IsBegan()) {
    velocity = {0, 0};
    // The span and the camera size at the start are the base for the whole pinch, so the zoom does
    // not add up small errors from frame to frame.
    beginZoom = glm::distance(second.currentScreenPosition, first.currentScreenPosition);
    beginCameraSize = controls->controlCamera->orthographicSize;
    drag = true;
    return;
  }
  if (!drag) return;

  // Taking each finger's last movement away gives the line between them as it was one frame ago.
  const Vector2 previous = (second.currentScreenPosition - second.deltaScreenPosition) -
                           (first.currentScreenPosition - first.deltaScreenPosition);
  const Vector2 current = second.currentScreenPosition - first.currentScreenPosition;
  const float angle = allowToRotate ? Angle(previous, true) - Angle(current, true) : 0;
  float ratio = 1;
  float factor = 0;
  const float previousSpan = glm::length(previous);
  const float currentSpan = glm::length(current);
  // Also guards the divisions. `ratio` compares with the last frame, `factor` with the start:
  // spans of 200 at first, 250 before and 400 now give 0.625 and 0.5, so a size of 5 becomes 2.5.
  // Without a measure `factor` stays 0, and the zoom is skipped.
  if (allowToZoom && std::min({previousSpan, currentSpan, beginZoom}) >= kShortestSpan) {
    ratio = previousSpan / currentSpan;
    factor = beginZoom / currentSpan;
  }

  Transform& view = controls->controlCamera->transform();
  camera->set_direction(camera->direction() + angle);
  view.Rotate({0, 0, angle});
  if (factor > 0 && Zoom(factor * beginCameraSize)) DebugPanel::Log("Scene Zoom", "UI", camera->viewSize());
  if (allowToMove) {
    position -= (first.deltaWorldPosition + second.deltaWorldPosition) / 2.0f;
    const Vector2 centre = (first.currentWorldPosition + second.currentWorldPosition) / 2.0f;
    // Turns and scales about the point between the fingers, which thereby keeps its place on the
    // screen. With the centre at x = 4, the camera at 0, no turn and a ratio of 0.5, the camera
    // goes to 2.
    position = centre + Rotate(position - centre, angle) * ratio;
    CropPosiiton();
    // Moved at once rather than at the update, because the conversions below need the new view.
    view.set_position({position.x, position.y, 0});
    // The camera's item must follow, or its body would be put back where it was.
    crop = true;
  }
  first.currentWorldPosition = controls->ScreenToWorldPosition(first.currentScreenPosition);
  second.currentWorldPosition = controls->ScreenToWorldPosition(second.currentScreenPosition);
  // Only the end of both touches ends the drag, so a finger that stays down goes on moving the
  // camera through `ControlOne`.
  if (first.IsComplete() && second.IsComplete()) drag = false;
}

void CameraOperator::OnReleaseControl() {
  // Must come before the coroutine, whose loop ends while a drag is on.
  drag = false;
  Coroutines::GlobalCoroutine::Run(NormalizeRotation());
}

Routine CameraOperator::NormalizeRotation() {
  if (!camera) co_return;
  // The starting angle sets a constant speed: from 90 degrees the view turns 360 degrees a second,
  // and arrives after a quarter of one.
  const float speed = std::abs(DeltaAngle(camera->direction(), 0));
  // While turning is not allowed, it waits without turning; a new drag or the loss of the camera
  // ends it.
  while (camera && !(camera->direction() == 0 && allowToRotate) && !drag) {
    if (allowToRotate) {
      camera->set_direction(MoveTowardsAngle(camera->direction(), 0, speed * time::delta() * kUprightRate));
    }
    co_yield NextFrame();
  }
}

void CameraOperator::ScrollControl(float scroll) {
  if (!allowToZoom) return;
  Zoom(camera->viewSize() + scroll);
  // A larger view may reach past the bounds from the same position, so the position is cropped
  // again at the update.
  crop = true;
  DebugPanel::Log("Scene ZoomH", "UI", camera->viewSize());
  DebugPanel::Log("Scene ZoomW", "UI", camera->viewSizeHorizontal());
}

void CameraOperator::UpdateFrame(Jobs::Updater& updater) {
  if (!camera) return;
  const float frame = time::delta();
  if (!drag) {
    if (limiter_) {
      const Vector2 offset = limiter_->GetOffset(position, GetViewSize());
      if (SquaredLength(offset) >= kNoMove) {
        // Steers the velocity against the offset by a limited change: in a frame of 0.02 seconds
        // it changes by at most 0.2.
        velocity = MoveTowards(velocity, -Normalized(offset) * (kPullSpeed - glm::length(offset)), kPullRate * frame);
      }
      const float size = camera->viewSize();
      const float target = limiter_->GetZoomTarget(size);
      if (target != size) {
        // The step shrinks with the distance left, which eases the zoom out: from 10 toward 6, a
        // frame of 0.02 seconds moves it by 0.32.
        Zoom(MoveTowards(size, target, std::abs(size - target) * kZoomEaseRate * frame));
        crop = true;
      }
    }
    if (velocity != Vector2(0)) {
      // Floored at zero, so that the loss cannot turn the motion round: a speed of 1.5 is used up
      // in half a second.
      const float speed = std::max(0.0f, glm::length(velocity) - kInertiaDecay * frame);
      const Vector2 heading = Normalized(velocity);
      velocity = heading * speed;
      position += heading * speed * updater.deltaTime();
      crop = true;
    }
  }
  // The flag is cleared even when moving is not allowed, so no old request is carried over to a
  // later frame.
  if (!std::exchange(crop, false) || !allowToMove) return;
  CropPosiiton();
  camera->set_position(position);
}

Routine CameraOperator::FlyTo(Vector2 wanted, float zoom, float duration) {
  if (!camera) co_return;
  // A zoom of -1 keeps the present size.
  float size = zoom == -1 ? camera->viewSize() : zoom;
  if (limiter_) size = limiter_->CropZoom(size);
  // Both speeds are the whole way to go, so zoom and movement arrive together. For 6 of zoom and
  // 12 of distance in 2 seconds, a frame of 0.02 seconds has a share of 0.01 and takes 0.06 and
  // 0.12.
  const float zoomSpeed = std::abs(camera->viewSize() - size);
  const float moveSpeed = glm::distance(position, wanted);
  while (camera && !(camera->viewSize() == size && SquaredLength(position - wanted) < kNoMove) && !drag) {
    co_yield NextFrame();
    // The camera may have gone while the coroutine waited for the frame.
    if (!camera) break;
    // Without a duration it arrives at the first step.
    const float share = duration > 0 ? time::delta() / duration : 1;
    camera->Zoom(MoveTowards(camera->viewSize(), size, zoomSpeed * share));
    position = MoveTowards(position, wanted, moveSpeed * share);
    crop = true;
  }
}

}  // namespace Ondrix::Spaces
