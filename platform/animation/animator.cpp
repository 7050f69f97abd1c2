/*
 * Plays one clip at a time on an object and blends into it from the pose held when it began.
 * Loading binds the clips to a Rig and lists them as motions; Play chooses one and Begin restarts
 * the clock and the fade. From then on Step moves the time, has Pose sample and write the rig, and
 * calls the clip's events. Two pointers into the list carry the state: the motion that plays now,
 * and the one to return to when a clip ends.
 */
#include "platform/animation/animator.h"

#include "platform/animation/rig.h"
#include "platform/animation/step_list.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

StepList<Animator> liveAnimators;

}  // namespace

void Animator::Describe(Type<Animator>& type) {
  type.Base<Component>()
      .Field("clips", &Animator::clips)
      .Field("defaultClip", &Animator::defaultClip)
      .Field("returnFade", &Animator::returnFade)
      .Field("speed", &Animator::speed)
      .Field("mirror", &Animator::mirror)
      .Field("unscaledTime", &Animator::unscaledTime)
      .State("currentClip", &Animator::currentClip);
}

void Animator::StepAll() { liveAnimators.Step(); }

Animator::Animator() : rig_(std::make_unique<Rig>()) {}
Animator::~Animator() = default;

void Animator::OnLoaded() {
  for (const auto& [name, clip] : clips.entries) {
    motions_.push_back({name, &rig_->Bind(clip, transform(), Rig::Mirroring::Possible)});
  }
  if (defaultClip.empty()) return;
  // Looked up after the loop because both pointers point into motions_, whose elements may move
  // while it grows.
  current_ = fallback_ = FindByClipName(motions_, defaultClip);
  if (!current_) throw ContentError("the default clip '" + defaultClip + "' is not among the animator's clips");
}

void Animator::Awake() { rig_->NoteRest(); }

void Animator::OnEnable() {
  // The pose to fade from is long gone.
  fadeSeconds_ = 0;
  // Stepped values may have been changed while this was off, so they are written again even if
  // their key is the same.
  rig_->ForgetKeys();
  liveAnimators.Add(*this);
}

bool Animator::HasClip(std::string_view name) const { return FindByClipName(motions_, name) != nullptr; }

std::string Animator::currentClip() const { return current_ ? current_->name : ""; }

void Animator::Play(std::string_view name, float fadeSeconds) {
  const Motion* motion = FindByClipName(motions_, name);
  if (!motion) return log::Error("'" + object().Path() + "' has no clip '" + std::string(name) + "'");
  if (motion->bound->clip().isLooping()) {
    // With a looping "run", Play("run") and then Play("jump") goes back to "run" once "jump" has
    // ended.
    fallback_ = motion;
    if (motion == current_) return;
  }
  Begin(motion, fadeSeconds);
}

void Animator::Begin(const Motion* motion, float fadeSeconds) {
  current_ = motion;
  time_ = fadeTime_ = 0;
  fadeSeconds_ = fadeSeconds;
  rig_->BeginFade();
}

bool Animator::Step() {
  const float seconds = StepSeconds(unscaledTime);
  const Motion* const motion = current_;
  const float from = time_;
  const float to = time_ += seconds * speed;
  // The fade ignores `speed`, so it finishes even when the clip is slowed or stopped.
  fadeTime_ += seconds;
  Pose();
  if (!motion) return true;

  const Clip& clip = motion->bound->clip();
  // Posing can switch objects on or off and so run code that plays another clip; the last test
  // keeps that choice from being replaced.
  const bool hasEnded = clip.wrap == WrapMode::Once && time_ >= clip.length && motion == current_;
  // Begun before the events are called, so that an event at the end can play something else and
  // win. A clip that is its own fallback gives way to nothing, and the figure fades to its rest
  // pose.
  if (hasEnded) Begin(motion == fallback_ ? nullptr : fallback_, returnFade);
  motion->bound->CallEvents(from, to);
  return true;
}

void Animator::Pose() {
  if (current_) current_->bound->Sample(time_, mirror);
  // Without a fade the weight is 1, which also avoids dividing by zero. With a fade of 0.2, the
  // fraction after 0.1 seconds is 0.5 before easing.
  rig_->WriteBlended(fadeSeconds_ > 0 ? Eased(Ease::OutSine, fadeTime_ / fadeSeconds_) : 1);
}

}  // namespace platform
