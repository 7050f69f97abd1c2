/*
 * Passes the fields of two components to the material of the renderer on their own object. One
 * writes three numbers once, as it wakes, and goes; the other fetches the material in `Start` and
 * writes four colours from it in each `Update`.
 */
#include "framework/dormant/developer/shader_values.h"

#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_object.h"

namespace {

constexpr float kStep = 0.02f;

}  // namespace

void HSVSprite::Describe(Type<HSVSprite>& type) {
  type.Base<Component>()
      .Field("hue", &HSVSprite::hue)
      .Field("saturation", &HSVSprite::saturation)
      .Field("value", &HSVSprite::value);
}

void HSVSprite::Awake() {
  Material& material = *GetComponent<Renderer>()->material();
  material.SetFloat("_Hue", hue);
  material.SetFloat("_Saturation", saturation);
  material.SetFloat("_Value", value);
  // Removes this component alone; the object and its renderer stay.
  Destroy(this);
}

void AnimatedGradient::Describe(Type<AnimatedGradient>& type) {
  type.Base<Component>()
      .Field("colorPosition", &AnimatedGradient::colorPosition)
      .Field("forward", &AnimatedGradient::forward)
      .Field("startColor", &AnimatedGradient::startColor)
      .Field("endColor", &AnimatedGradient::endColor)
      .Field("startColor2", &AnimatedGradient::startColor2)
      .Field("endColor2", &AnimatedGradient::endColor2)
      .State("m", &AnimatedGradient::m);
}

void AnimatedGradient::Start() { m = GetComponent<Renderer>()->material(); }

void AnimatedGradient::Update() {
  m->SetColor("_FrontColor1", Lerp(startColor, endColor, colorPosition));
  m->SetColor("_FrontColor3", Lerp(endColor, startColor, colorPosition));
  m->SetColor("_LeftColor1", Lerp(startColor2, endColor2, colorPosition));
  m->SetColor("_LeftColor3", Lerp(endColor2, startColor2, colorPosition));

  // The step is per frame, not per second, so a full sweep takes about 50 frames at any frame
  // rate.
  colorPosition += forward ? kStep : -kStep;
  if (colorPosition >= 1 || colorPosition <= 0) {
    // Without the clamp, a position set to 1.5 would stay past the end and turn `forward` round on
    // each frame.
    colorPosition = Clamp01(colorPosition);
    forward = !forward;
  }
}
