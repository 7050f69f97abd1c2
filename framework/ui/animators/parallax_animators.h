#pragma once

#include <string>

#include "framework/vocabulary.h"
#include "platform/animation/curve.h"
#include "platform/base/color.h"

namespace platform {
class Camera;
class ClipPlayer;
class SpriteRenderer;
}  // namespace platform

// What the two parallax animators share: how high a point stands on the screen, seen by their camera, mapped so
// that 0 is `start` and 1 is `end`, and bent by `curve` unless `linear`. It is not kept within [0, 1].
class ParallaxHeight {
 public:
  Ref<Camera> parallaxCamera;
  // Whose position counts; none for the object's own.
  Ref<Transform> pivot;
  float start = 0;
  float end = 1;
  bool linear = true;
  Curve curve;

  void SetCamera(Ref<Camera> camera) { parallaxCamera = camera; }

 protected:
  ParallaxHeight() = default;
  ~ParallaxHeight() = default;

  Vector3 PivotPosition(const Transform& own) const;
  float Evaluate(const Transform& own) const;
};

// Poses its object by the default clip of its clip player, at the time that its height on the screen gives.
class ParallaxAnimator : public Component, public ParallaxHeight {
 public:
  static void Describe(Type<ParallaxAnimator>& type);

  Ref<ClipPlayer> anim;
  std::string clipName;
  // The last one applied.
  float _time = 0;

  void Start() override;
  void Update() override;
};

// Moves, turns, scales and colours its object between two poses by its height on the screen, late in the frame.
class ParallaxTweenAnimator : public Component, public ParallaxHeight {
 public:
  static void Describe(Type<ParallaxTweenAnimator>& type);

  float lastTime = -1000;
  Ref<SpriteRenderer> spriteRenderer;
  // Nothing stores it: a frame whose height is the last one's changes nothing anyway.
  Vector3 lastPosition{0};

  bool position = false;
  Vector3 startPosition{0};
  Vector3 endPosition{0};
  // Degrees about Z.
  bool rotation = false;
  float startRotation = 0;
  float endRotation = 0;
  bool scale = false;
  Vector3 startScale{1};
  Vector3 endScale{1};
  // Of the sprite renderer.
  bool color = false;
  Color startColor = kClear;
  Color endColor = kClear;

  // Exchanges the start and end of position, rotation and scale.
  void Inverse();
  // Apply the enabled channels of that pose at once, colour aside.
  void SetStart();
  void SetEnd();
  // Take the enabled channels of that pose from the object.
  void GetStartFromCurrent();
  void GetEndFromCurrent();

  void Start() override;
  void LateUpdate() override;

 private:
  void Apply(Vector3 place, float angle, Vector3 size);
};
