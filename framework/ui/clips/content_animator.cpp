/*
 * Plays an object's listed clips by name on its ClipPlayer. FindState leads from a listed name to
 * the player's state, and Begin records the clip it starts in currentClip_, which Update needs to
 * keep that clip running in real time when ignoreTimeScale is set. Of the two ContentAnimator
 * classes, the one in Ondrix plays from the start, while the global one goes on from where the
 * clip stands unless told to rewind.
 */
#include "framework/ui/clips/content_animator.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/clip_player.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

namespace Ondrix {
namespace {

// This near to its start, a cycle has not yet begun.
constexpr float kCycleStartSeconds = 0.1f;

// The first level of a launch does not announce itself.
constexpr std::string_view kNextLevel = "NextLevel";
// Belongs to the program and not to one animator, so loading another scene does not set it back.
bool isFirstNextLevel = true;

// Wraps a condition in a routine, so that PlayAndWait can return either this or an empty Routine.
Routine Await(WaitWhile wait) { co_yield std::move(wait); }

}  // namespace

void NamedClipPlayer::Describe(Type<NamedClipPlayer>& type) {
  type.Base<BaseBehaviour>()
      .Field("clips", &NamedClipPlayer::clips)
      .Field("ignoreTimeScale", &NamedClipPlayer::ignoreTimeScale)
      .State("currentClip", &NamedClipPlayer::currentClip)
      .Action("Stop", &NamedClipPlayer::Stop)
      .Action("Complete", &NamedClipPlayer::Complete)
      .Action("CompleteAndPlay", &NamedClipPlayer::CompleteAndPlay);
}

void NamedClipPlayer::OnLoaded() {
  // The player has to exist before PutAnimations adds clips to it.
  if (!animation()) object().AddComponent<ClipPlayer>();
  PutAnimations();
}

void NamedClipPlayer::PutAnimations() {
  for (const Clip& entry : clips.entries) {
    // Registered under the clip's own name, which may differ from the name it is listed by.
    if (entry.clip) animation()->AddClip(entry.clip, entry.clip->name);
  }
}

const NamedClipPlayer::Clip* NamedClipPlayer::operator[](std::string_view clipName) const {
  const auto found = std::ranges::find(clips.entries, clipName, &Clip::name);
  return found != clips.entries.end() ? &*found : nullptr;
}

// An entry "OnClick" that holds a clip named "Press" leads to the state "Press". The result is
// null for an unlisted name and for an entry without a clip.
ClipState* NamedClipPlayer::FindState(std::string_view clipName) const {
  const Clip* entry = (*this)[clipName];
  return entry && entry->clip ? animation()->FindState(entry->clip->name) : nullptr;
}

// A name without a state returns early and leaves currentClip_ and whatever is playing as they
// were.
void NamedClipPlayer::Begin(const std::string& clipName, From from) {
  ClipState* state = FindState(clipName);
  if (!state) return;
  currentClip_ = clipName;
  if (from == From::Start) state->time = 0;
  animation()->Play(state->name);
}

// A player that is switched off would keep its waiters for ever.
WaitWhile NamedClipPlayer::WhilePlaying(const std::string& clipName) {
  // The name is copied because the condition is asked in later frames, when the caller's string
  // may be gone. Testing self ends the wait once the player no longer exists.
  return {[self = Ref(this), clipName] {
    return self && self->IsPlaying(clipName) && self->animation()->isActiveAndEnabled();
  }};
}

void NamedClipPlayer::Stop(const std::string& clipName) {
  if (const ClipState* state = FindState(clipName)) animation()->Stop(state->name);
  currentClip_.clear();
}

void NamedClipPlayer::Complete(const std::string& clipName) {
  // The routine dereferences what FindState returns, so an unlisted name has to be turned away
  // here.
  if (HasClip(clipName)) StartRoutine(CompleteRoutine(clipName));
}

// Lets the current cycle run out before stopping. A clip of 2 seconds at time 5.3 is 1.3 into its
// cycle and plays on; at 6.05 it is only 0.05 in and is stopped. The name is taken by value
// because the routine outlives the call.
Routine NamedClipPlayer::CompleteRoutine(std::string clipName) {
  const std::string name = FindState(clipName)->name;
  const auto state = [&]() -> ClipState& { return animation()->state(name); };
  while (std::fmod(state().time, state().length()) > kCycleStartSeconds) co_yield NextFrame();
  // The frame that follows lets the player show the first pose before Stop ends the clip.
  state().time = 0;
  co_yield NextFrame();
  Stop(clipName);
}

void NamedClipPlayer::CompleteAndPlay(const std::string& clipName) {
  if (HasClip(clipName)) StartRoutine(CompleteAndPlayRoutine(clipName));
}

// Waits for whatever the player is playing, not just the named clip, so a looping clip has to be
// stopped before this one gets its turn.
Routine NamedClipPlayer::CompleteAndPlayRoutine(std::string clipName) {
  while (IsPlaying()) co_yield NextFrame();
  // The player's own clip of that name goes before the one listed here.
  animation()->Play(animation()->HasClip(clipName) ? clipName : FindState(clipName)->name);
}

bool NamedClipPlayer::IsPlaying(std::string_view clipName) const {
  const ClipState* state = FindState(clipName);
  return state && state->enabled;
}

bool NamedClipPlayer::IsPlaying() const { return animation()->isPlaying(); }

void NamedClipPlayer::Update() {
  if (!ignoreTimeScale || !IsPlaying(currentClip_)) return;
  // IsPlaying has just found this state, so the pointer cannot be null.
  ClipState& state = *FindState(currentClip_);
  if (time::scale() == 0) {
    // At scale 0 the time is moved on by hand, since no finite speed could make up for a stopped
    // clock.
    state.time += time::unscaledDelta();
    state.speed = 1;
  } else {
    AdaptToTimeScale(state);
  }
}

void ContentAnimator::Describe(Type<ContentAnimator>& type) {
  type.Base<NamedClipPlayer>()
      .Action("Play", &ContentAnimator::Play)
      .Action("Rewind", &ContentAnimator::Rewind)
      .Action("RewindEnd", &ContentAnimator::RewindEnd);
}

void ContentAnimator::Play(const std::string& clipName) { Begin(clipName, From::Start); }

// Not a coroutine itself: the clip starts during the call, and only the waiting is left to the
// returned routine.
Routine ContentAnimator::PlayAndWait(const std::string& clipName) {
  // The order of the tests matters: the flag is used up only by a "NextLevel" request to an
  // animator that has that clip.
  if (!HasClip(clipName) || (clipName == kNextLevel && std::exchange(isFirstNextLevel, false))) return {};
  Play(clipName);
  return Await(WhilePlaying(clipName));
}

void ContentAnimator::Rewind(const std::string& clipName) {
  if (ClipState* state = FindState(clipName)) Pose(*state, 0);
}

void ContentAnimator::RewindEnd(const std::string& clipName) {
  if (ClipState* state = FindState(clipName)) Pose(*state, state->length());
}

// Puts the object into one moment of a clip without leaving it running. Play makes the state count
// for Sample, which writes the pose at once, and Stop follows before a frame can pass.
void ContentAnimator::Pose(ClipState& state, float time) {
  ClipPlayer& player = *animation();
  state.time = time;
  player.Play(state.name);
  player.Sample();
  player.Stop();
}

// At time scale 0.5 the speed becomes 2, so the clip still covers one second per real second.
// Update handles scale 0 itself and does not call this then.
void ContentAnimator::AdaptToTimeScale(ClipState& state) { state.speed = 1 / time::scale(); }

}  // namespace Ondrix

void ContentAnimator::Describe(Type<ContentAnimator>& type) {
  type.Base<NamedClipPlayer>()
      .Action("Play", &ContentAnimator::Play)
      .Action("RewindAndPlay", &ContentAnimator::RewindAndPlay);
}

void ContentAnimator::Play(const std::string& clip_name) { Begin(clip_name, From::WhereItIs); }

void ContentAnimator::RewindAndPlay(const std::string& clip_name) { Begin(clip_name, From::Start); }

// For an unlisted name nothing starts and the condition is false at once, so the caller does not
// wait.
WaitWhile ContentAnimator::PlayAndWait(const std::string& clip_name) {
  Play(clip_name);
  return WhilePlaying(clip_name);
}
