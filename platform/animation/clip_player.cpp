/*
 * Plays clips through named states whose time and speed other code can read and set. AddClip binds
 * a clip to the shared Rig and gives it a state; Play enables one state and halts the others; Step
 * advances the enabled one. Advance does the work for both Step and Sample: it moves the time,
 * writes the pose and calls the events that were passed. Each state remembers how far its events
 * have been called, so that time set from outside is handled too.
 */
#include "platform/animation/clip_player.h"

#include "platform/animation/rig.h"
#include "platform/animation/step_list.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

StepList<ClipPlayer> livePlayers;

// Goes back to the start as well, so the next Play begins anew.
void Halt(ClipState& state) {
  state.enabled = false;
  state.time = 0;
}

// Whether the time was set to somewhere else, rather than stepped by a frame.
bool IsJump(float distance, float speed) {
  // Allows the longer of the two frame times, scaled up but never down by speed, plus a little for
  // rounding. At 0.02 seconds a frame and speed 1, moving on by 0.02 is a step and by 1 a jump;
  // any move backwards is a jump.
  const float frame = std::max(time::delta(), time::unscaledDelta()) * std::max(1.0f, speed);
  return distance < 0 || distance > frame + 1e-4f;
}

}  // namespace

float ClipState::length() const { return bound_->clip().length; }

void ClipPlayer::Describe(Type<ClipPlayer>& type) {
  type.Base<Component>()
      .Field("clip", &ClipPlayer::clip)
      .Field("clips", &ClipPlayer::clips)
      .Field("playAutomatically", &ClipPlayer::playAutomatically)
      .Field("unscaledTime", &ClipPlayer::unscaledTime)
      .State("isPlaying", &ClipPlayer::isPlaying)
      .Action("Play", &ClipPlayer::Replay)
      .Action("Stop", static_cast<void (ClipPlayer::*)()>(&ClipPlayer::Stop));
}

void ClipPlayer::StepAll() { livePlayers.Step(); }

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::OnLoaded() {
  for (const ClipList::Entry& entry : clips.entries) AddClip(entry.clip, entry.name);
  DefaultState();
}

void ClipPlayer::Awake() {
  // There is no rig until a clip has been added.
  if (rig_) rig_->NoteRest();
}

void ClipPlayer::OnEnable() {
  livePlayers.Add(*this);
  if (playAutomatically && clip && !isPlaying()) Play();
}

void ClipPlayer::OnDisable() {
  // Goes on only when the object itself was switched off while playing. Disabling just this
  // component, or destroying the object, leaves the pose alone.
  if (object().activeInHierarchy() || object().isDoomed() || !isPlaying()) return;
  for (const ClipState& state : states_) {
    // A clip cut short by the switch-off still leaves its final pose. Sampling directly calls no
    // events.
    if (state.enabled && !state.bound_->clip().isLooping()) state.bound_->Sample(state.length());
  }
  Stop();
  rig_->Write();
}

void ClipPlayer::AddClip(const AssetRef<Clip>& added, const std::string& name) {
  if (!rig_) rig_ = std::make_unique<Rig>();
  const BoundClip& bound = rig_->Bind(added, transform(), Rig::Mirroring::Never);
  const auto known = std::ranges::find(states_, name, &ClipState::name);
  // A known name keeps its state, with its time and whether it is enabled, and gets the new clip.
  ClipState& state = known != states_.end() ? *known : states_.emplace_back();
  state.name = name;
  state.bound_ = &bound;
}

bool ClipPlayer::HasClip(std::string_view name) const {
  return FindByClipName(states_, name) || FindByClipName(clips.entries, name) || (clip && clip->name == name);
}

ClipState* ClipPlayer::FindState(std::string_view name) {
  if (ClipState* found = FindByClipName(states_, name)) return found;
  // `clip` may have been set after loading, so it is bound when first asked for.
  return clip && clip->name == name ? DefaultState() : nullptr;
}

ClipState& ClipPlayer::state(std::string_view name) {
  ClipState* found = FindState(name);
  if (!found) throw ContentError("'" + object().Path() + "' has no clip '" + std::string(name) + "'");
  return *found;
}

ClipState* ClipPlayer::DefaultState() {
  if (!clip) return nullptr;
  for (ClipState& state : states_) {
    // Matched by the clip itself, so one that is also listed under another name shares that state.
    // Its name may then differ from the clip's.
    if (&state.bound_->clip() == clip.get()) return &state;
  }
  AddClip(clip, clip->name);
  return FindByClipName(states_, clip->name);
}

bool ClipPlayer::Play() {
  const ClipState* state = DefaultState();
  return Play(state ? std::string_view(state->name) : "(default)");
}

bool ClipPlayer::Play(std::string_view name) {
  ClipState* played = FindState(name);
  if (!played) {
    log::Warning("'" + object().Path() + "' has no clip '" + std::string(name) + "'");
    return false;
  }
  for (ClipState& other : states_) {
    if (&other != played) Halt(other);
  }
  played->enabled = true;
  // Starts from the state's present time, which is not reset here, and skips the events before it.
  played->eventsCalledUntil_ = played->time;
  rig_->ForgetKeys();
  return true;
}

void ClipPlayer::Replay(const std::string& name) {
  // Play alone would go on from where the time stands.
  Rewind(name);
  Play(name);
}

void ClipPlayer::Stop() { std::ranges::for_each(states_, Halt); }

void ClipPlayer::Stop(std::string_view name) {
  if (ClipState* state = FindState(name)) Halt(*state);
}

void ClipPlayer::Rewind() {
  for (ClipState& state : states_) state.time = 0;
}

void ClipPlayer::Rewind(std::string_view name) {
  if (ClipState* state = FindState(name)) state->time = 0;
}

bool ClipPlayer::isPlaying() const { return std::ranges::any_of(states_, &ClipState::enabled); }

bool ClipPlayer::IsPlaying(std::string_view name) const {
  const ClipState* state = FindByClipName(states_, name);
  return state && state->enabled;
}

void ClipPlayer::Sample() {
  for (ClipState& state : states_) {
    if (!state.enabled) continue;
    rig_->ForgetKeys();
    // Poses at the present time without moving it. The clip cannot end here, but events up to that
    // time are called if it was moved on by no more than a frame.
    Advance(state, 0, false);
  }
}

bool ClipPlayer::Step() {
  // Play leaves one state enabled; if other code enables more, the first in the list is the one
  // that advances.
  const auto playing = std::ranges::find_if(states_, &ClipState::enabled);
  if (playing == states_.end()) return true;
  Advance(*playing, StepSeconds(unscaledTime), true);
  return true;
}

void ClipPlayer::Advance(ClipState& state, float seconds, bool mayEnd) {
  const BoundClip& bound = *state.bound_;
  // If events were called up to 1.00 and other code moved the time to 1.01, those between still
  // come. After a jump to 3 the skipped ones do not.
  const float from = IsJump(state.time - state.eventsCalledUntil_, state.speed) ? state.time : state.eventsCalledUntil_;
  const float to = state.time + seconds * state.speed;
  state.time = state.eventsCalledUntil_ = to;
  // Stopped first, so that an event at the end can play it again.
  const bool isOver = state.speed < 0 ? to <= 0 : to >= state.length();
  // Halting sets the state's time to 0, so the lines below use `to` and not the state.
  if (mayEnd && isOver && bound.clip().wrap == WrapMode::Once) Halt(state);

  bound.Sample(to);
  rig_->Write();
  bound.CallEvents(from, to);
}

}  // namespace platform
