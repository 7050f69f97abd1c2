#pragma once

#include <string>

#include "game/gameplay/targets/enemy.h"
#include "platform/animation/curve.h"

namespace platform {
class ClipPlayer;
class Collider;
}  // namespace platform

// A target that faces no side, but swings a deadly arm through both, faster the further the run has come.
class RotateObstacle : public Enemy {
 public:
  static void Describe(Type<RotateObstacle>& type);

  // Over the line index. Its highest key stands for `maxSpeed`.
  Curve rotateSpeedcurve;
  float minSpeed = 1;
  float maxSpeed = 10;
  Ref<ClipPlayer> rotateAni;
  std::string aniClip;
  // Sweeps the left place while its roll is above 180 degrees, and the right one below.
  Ref<Collider> damageCol;

  void DieAni(bool isRight) override;
  void SetInital(Vector3 position, bool isRight) override;

  void OnLoaded() override;

 private:
  float curveScale_ = 0;
};
