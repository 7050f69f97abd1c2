#pragma once

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/animation/channel.h"

namespace platform {

// A clip tied to the objects under one root.
class BoundClip {
 public:
  const Clip& clip() const { return *clip_; }

  // Hands the pose after playing for `time` to the channels; the rig writes it.
  void Sample(float time, bool isMirrored = false) const;
  // Calls the events that playing from one time on to a later one passes.
  void CallEvents(float from, float to) const;

 private:
  friend class Rig;

  struct Track {
    const ClipTrack* track;
    Channel* channel;
    Channel* mirrored;
  };
  struct Call {
    const ClipEvent* event;
    Ref<Component> target;
    Bound<ActionInfo> action;  // valid while `target` is
  };

  bool IsPassed(float eventTime, float from, float to) const;

  AssetRef<Clip> clip_;
  std::vector<Track> tracks_;
  std::vector<Call> calls_;
};

// Everything that the clips of one component animate. What it hands out stays valid as long as it does.
class Rig {
 public:
  enum class Mirroring { Never, Possible };

  // Binds a clip once. Throws `ContentError` for what the clip names and the objects lack.
  const BoundClip& Bind(const AssetRef<Clip>& clip, Transform& root, Mirroring mirroring);

  // For every channel; see there.
  void NoteRest();
  void Write();
  void WriteBlended(float weight);
  void BeginFade();
  void ForgetKeys();

 private:
  Channel* BindTrack(ClipTrack& track, const std::string& path, Transform& root, bool isOptional);

  // A write can wake an object that binds another clip, so neither may move its items.
  std::deque<Channel> channels_;
  std::deque<BoundClip> clips_;
};

// A clip from a folder answers to its whole name and to the last part of it.
template <class Entries>
auto* FindByClipName(Entries& entries, std::string_view name) {
  decltype(&entries.front()) found = nullptr;
  for (auto& entry : entries) {
    const std::string_view whole = entry.name;
    if (whole == name) return &entry;
    if (!found && whole.substr(whole.rfind('/') + 1) == name) found = &entry;
  }
  return found;
}

}  // namespace platform
