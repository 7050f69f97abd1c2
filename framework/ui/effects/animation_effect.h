#pragma once

#include <string>
#include <vector>

#include "framework/ui/clips/content_animator.h"
#include "framework/ui/effects/effect.h"

// An effect that is one clip of its object's `ContentAnimator`.
class AnimationEffect : public IEffect, public IAnimated {
 public:
  static void Describe(Type<AnimationEffect>& type);

  std::string clipName = "Effect";
  // Seconds of game time for which it stays after the clip.
  float aniAfterDelay = 0;
  // Raised when the clip has ended.
  Event<> onReach;

  bool IsComplete() const override { return isComplete_; }
  void Launch() override { StartRoutine(Logic()); }
  void BeforeLauch() override {}
  std::vector<std::string> GetAnimationNames() const override { return {clipName}; }
  virtual Routine Logic();

 private:
  bool isComplete_ = false;
};
