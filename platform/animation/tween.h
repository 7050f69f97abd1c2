#pragma once

#include <memory>
#include <vector>

#include "platform/animation/ease.h"
#include "platform/base/callback.h"
#include "platform/base/color.h"
#include "platform/base/math.h"

namespace platform {

class Camera;
class CanvasGroup;
class Graphic;
class Transform;
struct RunningTween;

enum class LoopType { Restart, Yoyo };

// Names a change that runs over time, by default once, in game time and with `Ease::OutQuad`. It is true while the
// tween runs; after that its methods do nothing.
class Tween {
 public:
  static constexpr int kForever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<RunningTween> tween) : tween_(std::move(tween)) {}

  explicit operator bool() const;

  Tween SetEase(Ease ease) const;
  // There and back again counts as two.
  Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
  // After each step.
  Tween OnUpdate(Callback<> callback) const;
  // After the last step; never for a tween that was killed or lost its target.
  Tween OnComplete(Callback<> callback) const;

  // Leaves the target as it is.
  void Kill() const;

 private:
  std::weak_ptr<RunningTween> tween_;
};

// A tween takes its start value at its first step, in game time. It goes on while its target is inactive, and ends
// silently when the target is destroyed. Starting one on no target throws `NullReferenceError`.
namespace tween {

Tween Move(Ref<Transform> target, Vector3 to, float seconds);
Tween MoveX(Ref<Transform> target, float to, float seconds);
Tween MoveY(Ref<Transform> target, float to, float seconds);
Tween MoveZ(Ref<Transform> target, float to, float seconds);
Tween LocalMove(Ref<Transform> target, Vector3 to, float seconds);
// From where it is through these world points, in straight lines.
Tween Path(Ref<Transform> target, std::vector<Vector3> points, float seconds);
Tween Scale(Ref<Transform> target, Vector3 to, float seconds);

// Turns go the shortest way.
Tween Rotate(Ref<Transform> target, Vector3 angles, float seconds);
Tween LocalRotate(Ref<Transform> target, Vector3 angles, float seconds);
Tween LocalRotateTo(Ref<Transform> target, Quaternion to, float seconds);
Tween LookAt(Ref<Transform> target, Vector3 point, float seconds);

// Swings to and fro, and ends where it began.
struct Shake {
  Vector3 strength{1};    // the widest swing on each local axis, in units or degrees
  int vibrato = 10;       // swings in a second
  float randomness = 90;  // by how many degrees a swing may miss the opposite of the last
  bool fadeOut = true;
};
Tween ShakePosition(Ref<Transform> target, float seconds, Shake shake);
Tween ShakeRotation(Ref<Transform> target, float seconds, Shake shake);

Tween FieldOfView(Ref<Camera> target, float to, float seconds);
Tween ColorTo(Ref<Graphic> target, Color to, float seconds);
Tween Fade(Ref<Graphic> target, float alpha, float seconds);
Tween Fade(Ref<CanvasGroup> target, float alpha, float seconds);
// Hands each value to `set`, whose owner is the target.
Tween Float(float from, float to, float seconds, Callback<float> set);

// Every tween of that very object or component. Returns how many there were.
int Kill(Ref<Object> target);
// Makes room ahead of time. More may run.
void SetCapacity(int tweens);

// For the engine's loop. A tween that a callback starts takes its first step in the next frame.
void Step();
void Shutdown();

}  // namespace tween
}  // namespace platform
