/*
 * Turns the height of a point on the screen into a pose, in two ways. Evaluate gives both
 * components the same kind of number, t. ParallaxAnimator uses it in Update as a fraction of a
 * clip's length, while ParallaxTweenAnimator uses it in LateUpdate to blend between two stored
 * poses, and only once t has changed. Without a camera neither touches its object. Start has to
 * run first in both, as it fetches the component that the frame method works on.
 */
#include "framework/ui/animators/parallax_animators.h"

#include "platform/animation/clip_player.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/scene_object.h"

namespace {

// ParallaxHeight has no description of its own, so each animator lists the shared fields through
// this template, under the same names.
template <class Animator>
void DescribeHeight(Type<Animator>& type) {
  type.Field("parallaxCamera", &Animator::parallaxCamera)
      .Field("pivot", &Animator::pivot)
      .Field("start", &Animator::start)
      .Field("end", &Animator::end)
      .Field("linear", &Animator::linear)
      .Field("curve", &Animator::curve);
}

}  // namespace

Vector3 ParallaxHeight::PivotPosition(const Transform& own) const { return (pivot ? *pivot : own).position(); }

// With start 0.2 and end 0.6, a point at 540 of 1080 pixels has height 0.5 and gives t = 0.75. The
// bounds may also run downwards: from 1 to 0, height 0.25 gives 0.75. The camera is used
// unchecked, so callers test it first.
float ParallaxHeight::Evaluate(const Transform& own) const {
  const float height = parallaxCamera->WorldToScreenPoint(PivotPosition(own)).y / static_cast<float>(screen::height());
  // Equal bounds make a step rather than a division by zero.
  const float t = end != start ? (height - start) / (end - start) : height < start ? 0.0f : 1.0f;
  return linear ? t : curve.Evaluate(t);
}

void ParallaxAnimator::Describe(Type<ParallaxAnimator>& type) {
  type.Base<Component>();
  DescribeHeight(type);
  type.State("anim", &ParallaxAnimator::anim)
      .State("clipName", &ParallaxAnimator::clipName)
      .State("_time", &ParallaxAnimator::_time);
}

void ParallaxAnimator::Start() {
  anim = GetComponent<ClipPlayer>();
  clipName = anim->clip ? anim->clip->name : "";
  anim->Play(clipName);
  // Left off between frames, so that the height and not the clock moves the clip. Update switches
  // the player on just long enough to sample.
  anim->set_enabled(false);
}

void ParallaxAnimator::Update() {
  if (!parallaxCamera) return;
  const float t = Evaluate(transform());
  anim->set_enabled(true);
  ClipState& state = anim->state(clipName);
  // At t = 0.25 a clip of 2 seconds is set to 0.5 seconds. Nothing clamps t here, so a height
  // outside the bounds gives a time below zero or past the clip's end.
  state.time = t * state.length();
  // Writes the pose at once. It has to come after the new time is set and before the player is
  // switched off again.
  anim->Sample();
  anim->set_enabled(false);
  _time = t;
}

void ParallaxTweenAnimator::Describe(Type<ParallaxTweenAnimator>& type) {
  type.Base<Component>();
  DescribeHeight(type);
  type.State("lastTime", &ParallaxTweenAnimator::lastTime)
      .State("spriteRenderer", &ParallaxTweenAnimator::spriteRenderer)
      .Field("lastPosition", &ParallaxTweenAnimator::lastPosition)
      .Field("position", &ParallaxTweenAnimator::position)
      .Field("startPosition", &ParallaxTweenAnimator::startPosition)
      .Field("endPosition", &ParallaxTweenAnimator::endPosition)
      .Field("rotation", &ParallaxTweenAnimator::rotation)
      .Field("startRotation", &ParallaxTweenAnimator::startRotation)
      .Field("endRotation", &ParallaxTweenAnimator::endRotation)
      .Field("scale", &ParallaxTweenAnimator::scale)
      .Field("startScale", &ParallaxTweenAnimator::startScale)
      .Field("endScale", &ParallaxTweenAnimator::endScale)
      .Field("color", &ParallaxTweenAnimator::color)
      .Field("startColor", &ParallaxTweenAnimator::startColor)
      .Field("endColor", &ParallaxTweenAnimator::endColor)
      .Action("Inverse", &ParallaxTweenAnimator::Inverse)
      .Action("SetStart", &ParallaxTweenAnimator::SetStart)
      .Action("SetEnd", &ParallaxTweenAnimator::SetEnd)
      .Action("GetStartFromCurrent", &ParallaxTweenAnimator::GetStartFromCurrent)
      .Action("GetEndFromCurrent", &ParallaxTweenAnimator::GetEndFromCurrent);
}

// Only the stored ends change. LateUpdate skips an unchanged t, so the object does not show the
// swap before t moves again.
void ParallaxTweenAnimator::Inverse() {
  std::swap(startPosition, endPosition);
  std::swap(startRotation, endRotation);
  std::swap(startScale, endScale);
}

void ParallaxTweenAnimator::Apply(Vector3 place, float angle, Vector3 size) {
  if (position) transform().set_localPosition(place);
  if (rotation) transform().set_eulerAngles({0, 0, angle});
  if (scale) transform().set_localScale(size);
}

void ParallaxTweenAnimator::SetStart() { Apply(startPosition, startRotation, startScale); }

void ParallaxTweenAnimator::SetEnd() { Apply(endPosition, endRotation, endScale); }

void ParallaxTweenAnimator::GetStartFromCurrent() {
  if (position) startPosition = transform().localPosition();
  // Z alone is kept, because the poses turn about no other axis.
  if (rotation) startRotation = transform().localEulerAngles().z;
  if (scale) startScale = transform().localScale();
}

void ParallaxTweenAnimator::GetEndFromCurrent() {
  if (position) endPosition = transform().localPosition();
  if (rotation) endRotation = transform().localEulerAngles().z;
  if (scale) endScale = transform().localScale();
}

void ParallaxTweenAnimator::Start() { spriteRenderer = GetComponent<SpriteRenderer>(); }

void ParallaxTweenAnimator::LateUpdate() {
  if (!parallaxCamera) return;
  // Nothing stores the pivot's position, so this only holds a pivot that stands at the origin.
  if (PivotPosition(transform()) == lastPosition) return;
  const float t = Evaluate(transform());
  // An exact comparison is enough, as an unmoved point gives the same t again. The initial -1000
  // lies far outside the usual range, so the first value is applied.
  if (t == lastTime) return;
  lastTime = t;

  // Outside the bounds the object rests at the nearer end pose. The curve cannot overshoot the
  // poses either, since its result is clamped too.
  const float c = Clamp01(t);
  if (position) transform().set_localPosition(startPosition + (endPosition - startPosition) * c);
  // DeltaAngle takes the shorter way round: from 350 to 10 degrees it is +20, so c = 0.5 gives 360
  // and not 180.
  if (rotation) transform().set_localEulerAngles({0, 0, startRotation + DeltaAngle(startRotation, endRotation) * c});
  if (scale) transform().set_localScale(startScale + (endScale - startScale) * c);
  if (color && spriteRenderer) spriteRenderer->color = Lerp(startColor, endColor, c);
}
