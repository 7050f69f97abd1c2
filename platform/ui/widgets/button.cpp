/*
 * Squashes a button on a damped spring while it is held, and tints its graphics while it is not
 * interactable. A state change starts the spring routine, which then reads the held state itself
 * each frame and ends once it has settled.
 */
#include "platform/ui/widgets/button.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/audio_source.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/ui/graphic.h"
#include "platform/ui/ui_rect.h"

namespace platform {
namespace {

constexpr float kStiffness = 1100;
constexpr float kDamping = 22;
// The spring is stable only in short steps.
constexpr float kSpringStep = 1.0f / 240;
// A press shows at once, even one that is over within a frame.
constexpr float kFirstDepth = 0.7f;
constexpr float kWidthShare = 0.4f;

}  // namespace

void ButtonBase::Describe(Type<ButtonBase>& type) {
  type.Base<Pressable>()
      .Field("squash", &ButtonBase::squash)
      .Field("disabledTint", &ButtonBase::disabledTint)
      .Field("sound", &ButtonBase::sound);
}

void ButtonBase::OnEnable() {
  Pressable::OnEnable();
  ShowDimming();
}

void ButtonBase::OnDisable() {
  Pressable::OnDisable();
  // Without this reset the button would still be drawn squashed when it is enabled again.
  spring_.Stop();
  depth_ = 0;
  ShowDepth();
}

void ButtonBase::OnStateChanged() {
  if (!isActiveAndEnabled() || !object().activeInHierarchy()) return;
  ShowDimming();
  // Only ever deepens, so a spring that is already further in does not jump back.
  if (isHeld() && IsInteractable()) depth_ = std::max(depth_, kFirstDepth);
  if (depth_ != 0 && !spring_) spring_ = StartRoutine(Spring());
}

void ButtonBase::PlaySound() {
  if (!sound) return;
  const Ref<AudioSource> source = soundSource ? soundSource : object().GetComponentInParent<AudioSource>();
  if (source) source->PlayOneShot(sound);
}

Routine ButtonBase::Spring() {
  float speed = 0;
  float goal = 0;
  do {
    ShowDepth();
    co_yield NextFrame();
    goal = isHeld() && IsInteractable() ? 1 : 0;
    for (float left = std::min(time::unscaledDelta(), time::kMaximumDelta); left > 0; left -= kSpringStep) {
      // A frame of 0.01 seconds takes two full steps of 1/240 and a shorter third for the rest.
      const float step = std::min(left, kSpringStep);
      // The speed is updated before the depth that uses it. Damping of 22 is a third of the
      // critical value, about 66, so the button swings past its goal.
      speed += (kStiffness * (goal - depth_) - kDamping * speed) * step;
      depth_ += speed * step;
    }
  } while (std::abs(goal - depth_) > 0.01f || std::abs(speed) > 0.3f);
  // Removes the last small error. A held button rests at 1 with the routine over; its release
  // starts a new one, as the depth is not 0.
  depth_ = goal;
  ShowDepth();
}

void ButtonBase::ShowDepth() {
  // At depth 1 with a squash of 0.12, the height is drawn at 0.88 and the width at 0.952.
  if (const Ref<UiRect> rect = GetComponent<UiRect>())
    rect->drawScale = 1.0f - depth_ * squash * Vector2(kWidthShare, 1);
}

void ButtonBase::ShowDimming() {
  // While off, every call tints again, which also reaches graphics added since the last one.
  if (interactable() && !isDimmed_) return;
  isDimmed_ = !interactable();
  object().Visit(Inactive::Include, [this](SceneObject& part) {
    if (const Ref<Graphic> graphic = part.GetComponent<Graphic>()) graphic->set_tint(isDimmed_ ? disabledTint : kWhite);
  });
}

void Button::Describe(Type<Button>& type) {
  type.Base<ButtonBase>().Field("actions", &Button::actions).Action("Click", &Button::Click);
}

void Button::Click() {
  actions();
  onClick();
}

void Button::OnClick() {
  PlaySound();
  Click();
}

}  // namespace platform
