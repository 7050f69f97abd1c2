#pragma once

#include <optional>

#include "framework/vocabulary.h"

namespace Ondrix::Controls {

// One finger, or the mouse's left button, from its press to its release. Times are the engine's game time of the
// frame, positions are screen pixels and the camera's world x and y.
struct TouchStory {
  bool IsComplete() const { return beginTime && endTime; }
  // Infinite until it is complete.
  float DeltaTime() const;
  // In this very frame.
  bool IsBegan() const;
  // It moved at the last update.
  bool IsChanged() const { return deltaScreenPosition != Vector2(0); }

  // 0 for the mouse.
  int fingerId = 0;
  std::optional<float> beginTime;
  std::optional<float> endTime;
  // It ended outside the screen, or the system took it away.
  bool IsCanceled = false;
  bool IsOverUI = false;

  std::optional<Vector2> beginScreenPosition;
  Vector2 currentScreenPosition{0};
  std::optional<Vector2> endScreenPosition;
  Vector2 deltaScreenPosition{0};
  std::optional<Vector2> completeDeltaScreenPosition;

  std::optional<Vector2> beginWorldPosition;
  Vector2 currentWorldPosition{0};
  std::optional<Vector2> endWorldPosition;
  Vector2 deltaWorldPosition{0};
  std::optional<Vector2> completeDeltaWorldPosition;
};

}  // namespace Ondrix::Controls
