#pragma once

#include <string>

#include "game/gameplay/effects/my_ieffect.h"
#include "platform/base/color.h"

namespace platform {
class ClipPlayer;
class Text;
}  // namespace platform

// Plays the default clip of `ani` once.
class AnimationEffectPool : public MyIEffect {
 public:
  static void Describe(Type<AnimationEffectPool>& type);

  Ref<ClipPlayer> ani;
  // Seconds from the clip's end to the return.
  float aniAfterDelay = 0;
  // Called at the clip's end. It serves for one play.
  Callback<> onReach;

  bool IsComplete() const override { return isComplete_; }
  void DespawnItem() override;

 protected:
  void BeforeLauch() override { isComplete_ = false; }
  void Launch() override { StartRoutine(Logic()); }

 private:
  Routine Logic();

  bool isComplete_ = false;
};

// A floating text.
class MyUITextEffect : public AnimationEffectPool {
 public:
  static void Describe(Type<MyUITextEffect>& type);
  // Shows a copy of `reference` at a world position of the UI. The template sets the size, whatever `scale` is.
  static void Emit(Vector3 position, const std::string& message, Color color, float scale, Template reference);

  Ref<Text> label;

  void SetScore(const std::string& score);
};
