/*
 * Swings an object's rotation, scale, position and opacity on sine waves about a recorded pose. In
 * both animators `Start` finds what is to be faded and records the pose through `Recalculate`;
 * each `Update` then advances the shared `time`, sets the rotation in the class's own way and
 * leaves the rest to `Move`. Each value is worked out from the recorded centre and not from the
 * last frame, so errors do not add up. One template describes the fields of both classes.
 */
#include "framework/ui/animators/linear_animator.h"

#include <cmath>

#include "framework/core/values/krandom.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/ui/graphic.h"

namespace Ondrix {
namespace {

// The fields of both, in their order; `rotation` stands for the rotation's offset.
template <class Animator, class Rotation>
void DescribeWaves(Type<Animator>& type, const char* clock, bool Animator::* usesClock, const char* rotation,
                   Rotation Animator::* rotationOffset) {
  // The clock and the rotation offset are parameters because the animators name them differently:
  // "unscaledTime" and "rotOffset" in one, "realTime" and "rotZoffset" in the other.
  type.Field("localTime", &Animator::localTime)
      .Field(clock, usesClock)
      .Field("time", &Animator::time)
      .Field("rotZ", &Animator::rotZ)
      .Field("rotZampl", &Animator::rotZampl)
      .Field("rotZfreq", &Animator::rotZfreq)
      .Field(rotation, rotationOffset)
      .Field("rotZphase", &Animator::rotZphase)
      .Field("rotZvelocity", &Animator::rotZvelocity)
      .Field("sizeX", &Animator::sizeX)
      .Field("sizeXampl", &Animator::sizeXampl)
      .Field("sizeXfreq", &Animator::sizeXfreq)
      .Field("sizeXoffset", &Animator::sizeXoffset)
      .Field("sizeY", &Animator::sizeY)
      .Field("sizeYampl", &Animator::sizeYampl)
      .Field("sizeYfreq", &Animator::sizeYfreq)
      .Field("sizeYoffset", &Animator::sizeYoffset)
      .Field("posX", &Animator::posX)
      .Field("posXampl", &Animator::posXampl)
      .Field("posXfreq", &Animator::posXfreq)
      .Field("posXphase", &Animator::posXphase)
      .Field("posXoffset", &Animator::posXoffset)
      .Field("posXvelocity", &Animator::posXvelocity)
      .Field("posY", &Animator::posY)
      .Field("posYampl", &Animator::posYampl)
      .Field("posYfreq", &Animator::posYfreq)
      .Field("posYphase", &Animator::posYphase)
      .Field("posYoffset", &Animator::posYoffset)
      .Field("posYvelocity", &Animator::posYvelocity)
      .Field("alpha", &Animator::alpha)
      .Field("alphaAmpl", &Animator::alphaAmpl)
      .Field("alphaFreq", &Animator::alphaFreq)
      .Field("alphaOffset", &Animator::alphaOffset)
      .Field("alphaPhase", &Animator::alphaPhase)
      .State("z", &Animator::z)
      .State("graphic", &Animator::graphic)
      .State("color", &Animator::color)
      .Action("Recalculate", &Animator::Recalculate);
}

}  // namespace

void LinearMotion::AdvanceTime(bool unscaled) {
  // A local clock adds to whatever `time` already holds, so a starting value shifts the waves; the
  // shared clock overwrites `time` on each call.
  if (localTime) {
    time += unscaled ? time::unscaledDelta() : time::delta();
  } else {
    time = static_cast<float>(unscaled ? time::unscaledNow() : time::now());
  }
}

float LinearMotion::RotationZ() const {
  // The phase is in seconds, as the frequency multiplies it too. With frequency 2, phase 0.5,
  // amplitude 10, velocity 30 and time 1, the angle is sin(3) * 10 + 30, about 31.4 degrees.
  return std::sin(rotZfreq * (rotZphase + time)) * rotZampl + rotZvelocity * time;
}

void LinearMotion::Move(Transform& transform, Ref<SpriteRenderer> sprite) {
  if (sizeX || sizeY) {
    // The whole vector is read first, so an axis whose wave is off keeps its present value when
    // the vector is written back.
    z = transform.localScale();
    if (sizeX) z.x = sizeXoffset + std::sin(sizeXfreq * time) * sizeXampl;
    if (sizeY) z.y = sizeYoffset + std::sin(sizeYfreq * time) * sizeYampl;
    transform.set_localScale(z);
  }
  if (posX || posY) {
    z = transform.localPosition();
    // This phase is in radians, outside the frequency. Offset 5, amplitude 2, frequency 2, phase 1
    // and time 3 give 5 + sin(7) * 2, about 6.31.
    if (posX) z.x = posXoffset + std::sin(posXphase + posXfreq * time) * posXampl;
    if (posY) z.y = posYoffset + std::sin(posYphase + posYfreq * time) * posYampl;
    transform.set_localPosition(z);
  }
  if (alpha) {
    const float opacity = alphaOffset + std::sin(alphaFreq * (alphaPhase + time)) * alphaAmpl;
    if (sprite) {
      // The colour is read anew each time and only its alpha replaced, so a tint set elsewhere is
      // kept.
      color = sprite->color;
      sprite->color = color.WithAlpha(opacity);
    }
    if (graphic) {
      color = graphic->color();
      graphic->set_color(color.WithAlpha(opacity));
    }
  }
}

void LinearMotion::RecordPose(const Transform& transform, Ref<SpriteRenderer> sprite) {
  // These replace the authored offsets. Recording in mid-swing moves the centre: an object
  // displaced from 5 to 6.31 would swing about 6.31 from then on.
  sizeXoffset = transform.localScale().x;
  sizeYoffset = transform.localScale().y;
  posXoffset = transform.localPosition().x;
  posYoffset = transform.localPosition().y;
  // With neither a sprite nor a graphic there is nothing to fade, and the authored offset stays.
  if (alpha && (sprite || graphic)) alphaOffset = sprite ? sprite->color.a : graphic->color().a;
}

void LinearAnimator::Describe(Type<LinearAnimator>& type) {
  type.Base<BaseBehaviour>();
  DescribeWaves(type, "unscaledTime", &LinearAnimator::unscaledTime, "rotOffset", &LinearAnimator::rotOffset);
}

void LinearAnimator::Recalculate() {
  RecordPose(transform(), spriteRenderer());
  rotOffset = transform().localRotation();
}

void LinearAnimator::Start() {
  // Must come before `Recalculate`, which reads the graphic's alpha as the centre of the fade.
  if (alpha) graphic = GetComponent<Graphic>();
  // A random start keeps copies of the same object from swinging in step.
  if (localTime) time = Utilities::KRandom::main().Range(0.0f, 10.0f);
  Recalculate();
}

void LinearAnimator::Update() {
  AdvanceTime(unscaledTime);
  // The wave is the right-hand factor, so it turns about the Z axis of the recorded rotation, tilt
  // included.
  if (rotZ) transform().set_localRotation(rotOffset * FromEuler({0, 0, RotationZ()}));
  Move(transform(), spriteRenderer());
}

}  // namespace Ondrix

void LinearAnimatior::Describe(Type<LinearAnimatior>& type) {
  type.Base<Component>();
  Ondrix::DescribeWaves(type, "realTime", &LinearAnimatior::realTime, "rotZoffset", &LinearAnimatior::rotZoffset);
  type.State("sprite", &LinearAnimatior::sprite);
}

void LinearAnimatior::Recalculate() {
  RecordPose(transform(), sprite);
  rotZoffset = transform().localEulerAngles().z;
}

void LinearAnimatior::Start() {
  // Without `alpha` both stay unset here, which `RecordPose` and `Move` allow for, since they use
  // them only when fading.
  if (alpha) {
    sprite = GetComponent<SpriteRenderer>();
    graphic = GetComponent<Graphic>();
  }
  Recalculate();
}

void LinearAnimatior::Update() {
  AdvanceTime(realTime);
  // X and Y are written as 0, so this rotation suits an object that turns about Z alone.
  if (rotZ) transform().set_localEulerAngles({0, 0, rotZoffset + RotationZ()});
  Move(transform(), sprite);
}
