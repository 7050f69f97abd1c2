#pragma once

#include <memory>
#include <vector>

#include "framework/dormant/spaces/space_camera.h"
#include "framework/ui/controls/touch_control.h"

namespace Ondrix::Spaces {

class CameraOperator;

// The bounds of a world for its camera operator: where the view may go, how far it lies outside the bounds it is
// pulled back to, and its sizes. Sizes are those of the whole view, width and height.
class CameraOperatorLimiter {
 public:
  virtual ~CameraOperatorLimiter() = default;

  Ref<SpaceCamera> camera() const;

  // When the operator joins its space.
  virtual void Initialize(Space& /*space*/) {}
  // True when the position had to change; `cropped` is then where it may be.
  virtual bool CropPosition(Vector2 position, Vector2& cropped, Vector2 viewSize) = 0;
  // How far the position lies outside the soft bounds; zero inside them.
  virtual Vector2 GetOffset(Vector2 position, Vector2 viewSize) = 0;
  // The nearest allowed size.
  virtual float CropZoom(float zoom) = 0;
  // The size that the view eases towards.
  virtual float GetZoomTarget(float zoom) = 0;
  // Once, when the operator catches its camera.
  virtual void SetupCamera(SpaceCamera& camera) = 0;

  Ref<CameraOperator> cameraOperator;
};

// Drives the first camera of its space by touch: one finger pans, with inertia when it lets go, and taps what is
// clickable; two fingers pan, pinch and turn; the wheel and the keys "-" and "=" zoom. A limiter keeps the view within
// a world's bounds, and pulls it back softly.
class CameraOperator : public GameEntity, public Jobs::ISelfUpdate, public Controls::ITouchControlProvider {
 public:
  static void Describe(Type<CameraOperator>& type);

  CameraOperatorLimiter* limiter() const { return limiter_.get(); }
  void set_limiter(std::unique_ptr<CameraOperatorLimiter> limiter);

  // Within the limiter's sizes. A size that is not above 0 is refused.
  bool Zoom(float zoom);
  // Of the whole view.
  Vector2 GetViewSize() const;
  // Brings `position` within the limiter's bounds, and stops the inertia that points further out.
  void CropPosiiton();
  // Flies there in about `duration` seconds, until a gesture takes over. A `zoom` of -1 keeps the size.
  void ShowPosition(Vector2 position, float zoom, float duration);

  void OnAddToSpace(Space& space) override;
  void UpdateFrame(Jobs::Updater& updater) override;
  void Control(std::vector<Controls::TouchStory>& touches) override;
  // Turns the view back upright.
  void OnReleaseControl() override;
  bool IsAliveControls() override { return true; }
  bool IsControl() override { return enabled(); }
  void ScrollControl(float scroll) override;

  std::unique_ptr<Controls::TouchControl> controls;
  Ref<SpaceCamera> camera;
  bool allowToRotate = true;
  bool allowToZoom = true;
  bool allowToMove = true;
  // The inertia, in units a second.
  Vector2 velocity{0};
  // Where the camera is wanted.
  Vector2 position{0};
  // The next update crops the position and moves the camera there.
  bool crop = false;
  // A gesture is under way.
  bool drag = false;
  // At the start of a two-finger gesture: the camera's size, and the fingers' distance in pixels.
  float beginCameraSize = 1;
  float beginZoom = 1;

 private:
  bool CatchCamera(Ref<SpaceCamera> caught);
  void ControlOne(Controls::TouchStory& touch);
  void ControlTwo(Controls::TouchStory& first, Controls::TouchStory& second);
  Routine NormalizeRotation();
  Routine FlyTo(Vector2 wanted, float zoom, float duration);

  std::unique_ptr<CameraOperatorLimiter> limiter_;
};

}  // namespace Ondrix::Spaces
