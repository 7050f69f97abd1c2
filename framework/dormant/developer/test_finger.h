#pragma once

#include "framework/vocabulary.h"

namespace platform {
class ClipPlayer;
}

// Plays its object's default clip when the finger of its side is announced. Nothing announces one.
class TestFinger : public Component {
 public:
  static void Describe(Type<TestFinger>& type);

  // True for the right finger.
  static inline Event<bool> OnFinger;

  void Start() override;

  bool isRightFinger = false;
  Ref<ClipPlayer> ani;

 private:
  void Finger(bool isRight);
};
