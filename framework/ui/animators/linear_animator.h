#pragma once

#include "framework/runtime/base_behaviour.h"
#include "platform/base/color.h"

namespace platform {
class Graphic;
class SpriteRenderer;
}  // namespace platform

namespace Ondrix {

// What the two linear animators share: sine waves of scale, position and opacity about a recorded pose, the phase of
// position added after the frequency and that of opacity before it. Frequencies are radians a second. They differ in
// their rotation and in the clock they start from.
class LinearMotion {
 public:
  // Its own clock, stepped by the frame; otherwise the time since the start.
  bool localTime = false;
  float time = 0;

  bool rotZ = false;
  float rotZampl = 0;
  float rotZfreq = 0;
  float rotZphase = 0;
  // Degrees a second, added to the wave.
  float rotZvelocity = 0;

  bool sizeX = false;
  float sizeXampl = 0;
  float sizeXfreq = 0;
  float sizeXoffset = 1;

  bool sizeY = false;
  float sizeYampl = 0;
  float sizeYfreq = 0;
  float sizeYoffset = 1;

  bool posX = false;
  float posXampl = 0;
  float posXfreq = 0;
  float posXphase = 0;
  float posXoffset = 1;
  float posXvelocity = 0;  // moves nothing

  bool posY = false;
  float posYampl = 0;
  float posYfreq = 0;
  float posYphase = 0;
  float posYoffset = 1;
  float posYvelocity = 0;  // moves nothing

  bool alpha = false;
  float alphaAmpl = 0;
  float alphaFreq = 0;
  float alphaOffset = 0;
  float alphaPhase = 0;

  // Working storage.
  Vector3 z{0};
  Ref<Graphic> graphic;
  Color color;

 protected:
  LinearMotion() = default;
  ~LinearMotion() = default;

  void AdvanceTime(bool unscaled);
  // The wave's angle in degrees, velocity included.
  float RotationZ() const;
  // Scale, position and opacity.
  void Move(Transform& transform, Ref<SpriteRenderer> sprite);
  // Takes the present scale, position and opacity as the centres of the waves.
  void RecordPose(const Transform& transform, Ref<SpriteRenderer> sprite);
};

// Rotation, scale, position and opacity that swing on sine waves about the pose that the object had at the start.
class LinearAnimator : public BaseBehaviour, public LinearMotion {
 public:
  static void Describe(Type<LinearAnimator>& type);

  bool unscaledTime = true;
  // The rotation that the wave turns from.
  Quaternion rotOffset;

  // Takes the present pose as the centre.
  void Recalculate();

  void Start() override;
  void Update() override;
};

}  // namespace Ondrix

// The older sibling of `Ondrix::LinearAnimator`: its own clock starts at 0, and its rotation is an angle about Z only.
class LinearAnimatior : public Component, public Ondrix::LinearMotion {
 public:
  static void Describe(Type<LinearAnimatior>& type);

  bool realTime = true;
  float rotZoffset = 0;
  Ref<SpriteRenderer> sprite;

  void Recalculate();

  void Start() override;
  void Update() override;
};
