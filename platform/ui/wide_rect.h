#pragma once

#include "platform/scene/component.h"
#include "platform/ui/anchors.h"

namespace platform {

// Where its object's rectangle goes while its canvas is wide; the rectangle as authored holds for a tall one, so a
// page laid out for portrait keeps that layout exactly and moves only what a wide window has room for.
class WideRect final : public Component {
 public:
  static void Describe(Type<WideRect>& type);

  // As the rectangle's: a named preset also puts the pivot in the middle of the anchors.
  Anchors anchors;
  Vector2 position;
  // A negative length keeps the tall one.
  Vector2 size{-1};
  // Of the whole object, for a window that is too tall to fit a wide canvas.
  float scale = 1;

  // Takes the place for its canvas as it is now. The canvas calls it when it turns wide or tall.
  void Follow();

  void OnLoaded() override;
  void OnEnable() override;

 private:
  struct Place {
    Anchors anchors;
    Vector2 pivot;
    Vector2 position;
    Vector2 size;
    float scale = 1;
  };
  void Apply(const Place& place);

  Place tall_;
  Place wide_;
  bool isWide_ = false;
};

}  // namespace platform
