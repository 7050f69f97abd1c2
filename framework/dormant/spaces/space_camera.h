#pragma once

#include <string>

#include "framework/dormant/spaces/space_physical_item.h"
#include "platform/render/bitmap.h"

namespace platform {
class Camera;
}

namespace Ondrix::Spaces {

// An item whose body carries an orthographic camera. It follows its target with a dead zone, easing in or snapping,
// zooms by the camera's size, and lends the UI its camera while it is enabled.
class SpaceCamera : public SpacePhysicalItem, public Jobs::ISelfUpdate {
 public:
  // Rounds sizes to steps that divide the camera's view a whole number of times.
  class Discretor {
   public:
    explicit Discretor(Ref<SpaceCamera> camera) : camera(camera) {}

    float scaledPeriod() const;
    // The value near `source` that divides `scaledPeriod` a whole number of times, once at least.
    float GetValue(float source) const;

    Ref<SpaceCamera> camera;
    float period = 0.05f;
  };

  static void Describe(Type<SpaceCamera>& type);

  // `name` names the template of the body.
  explicit SpaceCamera(std::string name = {}) : SpacePhysicalItem(std::move(name)) {}

  // Half the view's height and half its width, in world units.
  float viewSize() const;
  void set_viewSize(float size);
  float viewSizeHorizontal() const;
  void set_viewSizeHorizontal(float size);
  // The edges of the view. Setting one moves the camera across.
  float Left() const { return position().x - viewSizeHorizontal(); }
  float Right() const { return position().x + viewSizeHorizontal(); }
  float Bottom() const { return position().y - viewSize(); }
  float Top() const { return position().y + viewSize(); }
  void set_Left(float value) { set_position({value + viewSizeHorizontal(), position().y}); }
  void set_Right(float value) { set_position({value - viewSizeHorizontal(), position().y}); }
  void set_Bottom(float value) { set_position({position().x, value + viewSize()}); }
  void set_Top(float value) { set_position({position().x, value - viewSize()}); }

  // Moves the camera at once; a move too small to see does nothing.
  void set_position(Vector2 position) override;
  // False, with nothing raised, when the camera is disabled or the size is that already.
  bool Zoom(float zoom);
  Discretor GetDiscretor() { return Discretor(this); }
  // One frame of the camera, drawn off screen.
  Bitmap TakePicture(int width, int height);

  Ref<SpaceMonitorObject> EmitBody() override;
  void OnEnable() override;
  void OnDisable() override;
  void UpdateFrame(Jobs::Updater& updater) override;

  Ref<SpacePhysicalItem> target;
  // Where the target shows, from the view's centre: `offset`, plus `forward` turned by the target's direction.
  Vector2 offset{0};
  Vector2 forward{0};
  // The dead zone around the goal.
  float backlash = 0.2f;
  // The share of the gap beyond the dead zone that closes in a second; 0 or less snaps.
  float smooth = 3;
  Event<float> onZoom;
  Event<Vector2> onMove;
  Ref<Camera> camera;
};

}  // namespace Ondrix::Spaces
