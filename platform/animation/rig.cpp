/*
 * Ties clips to live objects once, so that playing them needs no more lookups by name. `Rig::Bind`
 * resolves each track to a channel and each event to a component and its action. Channels are
 * shared by the clips of a rig, and `BoundClip::Sample` only hands them values; they reach the
 * objects when the rig writes. `BoundClip::CallEvents` works out separately which events a stretch
 * of playing time passes.
 */
#include "platform/animation/rig.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/clip_targets.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

// The transform for an empty type name. Empty only when the clip is optional.
Ref<Component> Locate(Transform& root, const std::string& path, const std::string& typeName, const Node& place,
                      bool isOptional) {
  // Being optional excuses only what is absent. An ambiguous path or an unknown type name still
  // fails in these lookups.
  const Ref<Transform> target = FindClipTarget(root, path, place);
  if (!target && !isOptional) place.Fail("'" + root.object().Path() + "' has no '" + path + "' to animate");
  if (!target || typeName.empty()) return target;

  const Ref<Component> component = FindClipComponent(*target, typeName, place);
  if (!component && !isOptional) place.Fail("'" + target->object().Path() + "' has no " + typeName);
  return component;
}

Bound<ActionInfo> BindAction(Component& target, const ClipEvent& event) {
  // The cast to `void*` yields the address of the whole object, which can differ from that of its
  // `Component` base.
  const Bound<ActionInfo> action = target.type().FindAction(dynamic_cast<void*>(&target), event.action);
  if (!action) event.source.Fail(event.component + " has no action '" + event.action + "'");
  // Checked while binding, so that a bad argument is reported at its place in the content and not
  // when the event is due.
  detail::LoadAt(event.source, [&] { action.info->check(event.argument); });
  return action;
}

}  // namespace

void BoundClip::Sample(float time, bool isMirrored) const {
  const float clipTime = clip_->Wrapped(time);
  for (const Track& bound : tracks_) {
    (isMirrored ? bound.mirrored : bound.channel)->Sample(*bound.track, clipTime, isMirrored);
  }
}

void BoundClip::CallEvents(float from, float to) const {
  for (const Call& call : calls_) {
    // The target is tested just before each call, because an earlier event may have destroyed it
    // and `action.owner` would then dangle.
    if (!IsPassed(call.event->time, from, to) || !call.target) continue;
    log::Guard([&] { call.action.info->invoke(call.action.owner, call.event->argument); });
  }
}

// A step owns its beginning, and its end only when that is the clip's.
bool BoundClip::IsPassed(float eventTime, float from, float to) const {
  const float length = clip_->length;
  if (to <= from) return false;
  if (!clip_->isLooping() || length <= 0) {
    // With length 1 and an event at 1, the step from 0.9 to 1 calls it and the step from 1 to 1.2
    // does not. `from == 0` lets a clip of length 0 call its events once.
    return from <= eventTime && (from < length || from == 0) && (eventTime < to || to >= length);
  }
  const float period = clip_->wrap == WrapMode::Loop ? length : 2 * length;
  // `ceil` counts the occurrences before a time, and the event is passed when that count grows.
  // With period 2, an event at 0.5 and a step from 2.4 to 2.6, it goes from 1 to 2. `turn > 0`
  // rules out times before the first occurrence.
  const auto recurs = [&](float first) {
    const float turn = std::ceil((to - first) / period);
    return turn > 0 && turn > std::ceil((from - first) / period);
  };
  // On the way back the event comes again: with length 2 and an event at 0.5, also at 3.5 of each
  // period of 4.
  return recurs(eventTime) || (clip_->wrap == WrapMode::PingPong && recurs(period - eventTime));
}

const BoundClip& Rig::Bind(const AssetRef<Clip>& clip, Transform& root, Mirroring mirroring) {
  // A known clip is returned as it was first bound; a later call's `root` and `mirroring` have no
  // effect on it.
  for (const BoundClip& known : clips_) {
    if (known.clip_ == clip) return known;
  }
  // Joins `clips_` only when complete, so a failure on the way leaves no half-bound clip to be
  // found by the next call.
  BoundClip bound;
  bound.clip_ = clip;
  for (ClipTrack& track : clip->tracks) {
    Channel* channel = BindTrack(track, track.target, root, clip->isOptional);
    if (!channel) continue;
    const std::string otherSide = mirroring == Mirroring::Possible ? MirroredPath(track.target) : track.target;
    // The other side is always optional: a track without a counterpart keeps its own channel when
    // mirrored.
    Channel* mirrored = otherSide == track.target ? nullptr : BindTrack(track, otherSide, root, true);
    bound.tracks_.push_back({&track, channel, mirrored ? mirrored : channel});
  }
  for (const ClipEvent& event : clip->events) {
    const Ref<Component> target = Locate(root, event.target, event.component, event.source, clip->isOptional);
    if (target) bound.calls_.push_back({&event, target, BindAction(*target, event)});
  }
  return clips_.emplace_back(std::move(bound));
}

Channel* Rig::BindTrack(ClipTrack& track, const std::string& path, Transform& root, bool isOptional) {
  const Ref<Component> target = Locate(root, path, track.component, track.source, isOptional);
  if (!target) return nullptr;
  // Reusing a channel that serves the same target and track lets several clips drive it without
  // competing writers.
  const auto known = std::ranges::find_if(channels_, [&](const Channel& each) { return each.Serves(*target, track); });
  Channel& channel =
      known != channels_.end() ? *known : channels_.emplace_back(*target, track, &target->transform() == &root);
  channel.Prepare(track);
  return &channel;
}

void Rig::NoteRest() {
  for (Channel& channel : channels_) channel.NoteRest();
}

void Rig::Write() {
  // By index, since adding a channel during a write would invalidate a deque's iterators, though
  // not its items. `WriteBlended` does the same.
  for (std::size_t index = 0; index < channels_.size(); ++index) channels_[index].Write();
}

void Rig::WriteBlended(float weight) {
  for (std::size_t index = 0; index < channels_.size(); ++index) channels_[index].WriteBlended(weight);
}

void Rig::BeginFade() {
  for (Channel& channel : channels_) channel.BeginFade();
}

void Rig::ForgetKeys() {
  for (Channel& channel : channels_) channel.ForgetKey();
}

}  // namespace platform
