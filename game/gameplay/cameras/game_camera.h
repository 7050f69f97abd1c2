#pragma once

#include "framework/vocabulary.h"

namespace platform {
class Camera;
}

// Marks the camera that follows the run.
class GameCamera final : public Component {
 public:
  static void Describe(Type<GameCamera>& type);

  // The one that woke last.
  static inline Ref<GameCamera> main;

  Ref<Camera> cam;

  void OnLoaded() override;
  void Awake() override;
};
