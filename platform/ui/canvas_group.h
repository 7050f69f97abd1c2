#pragma once

#include "platform/scene/component.h"

namespace platform {

// Applies to its object and everything under it. Nested groups multiply.
class CanvasGroup final : public Component {
 public:
  static void Describe(Type<CanvasGroup>& type);

  // What the enabled groups on the object and above it come to.
  struct Effect {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
  };
  static Effect EffectOn(const SceneObject& object);

  float alpha = 1;
  // When false, pressable elements are still hit but do nothing.
  bool interactable = true;
  // When false, pointers pass through.
  bool blocksRaycasts = true;
};

}  // namespace platform
