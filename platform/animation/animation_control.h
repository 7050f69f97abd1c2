#pragma once

#include <string>

#include "platform/scene/component.h"

namespace platform {

class Animator;

// What a character plays its clips through. It works from the moment it is loaded, active or not.
class AnimationControl : public Component {
 public:
  static void Describe(Type<AnimationControl>& type);

  // The first one on this object or below it, unless content names another.
  Ref<Animator> animator;
  float crossFade = 0.08f;

  void Play(const std::string& name);
  void CrossFade(const std::string& name, float seconds);
  void SetSpeed(float speed);
  void SetMirror(bool mirror);

  void OnLoaded() override;
};

}  // namespace platform
