#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/clip.h"
#include "platform/scene/component.h"

namespace platform {

class BoundClip;
class Rig;

// A clip's progress on one player. To step a clip by hand, enable its state, move its time, call
// `ClipPlayer::Sample` and disable it again.
class ClipState {
 public:
  float length() const;

  std::string name;
  float time = 0;  // keeps growing in a loop
  float speed = 1;
  bool enabled = false;  // whether it is playing

 private:
  friend class ClipPlayer;

  const BoundClip* bound_ = nullptr;
  float eventsCalledUntil_ = 0;
};

// Plays one clip at a time, without blending, and leaves the objects in the pose where it stops. Disabling the
// player pauses it. Deactivating its object stops it, with a one-shot clip in its last pose.
class ClipPlayer : public Component {
 public:
  static void Describe(Type<ClipPlayer>& type);
  // For the engine's loop.
  static void StepAll();

  ClipPlayer();
  ~ClipPlayer() override;

  // The default clip; it need not be in `clips`.
  AssetRef<Clip> clip;
  ClipList clips;
  // Plays the default clip whenever the player is enabled and nothing else is playing.
  bool playAutomatically = true;
  bool unscaledTime = false;

  // Replaces a clip of that name. Throws `ContentError` when the clip does not fit the objects.
  void AddClip(const AssetRef<Clip>& added, const std::string& name);
  // Answers even before this component's own `OnLoaded`.
  bool HasClip(std::string_view name) const;
  // Null for an unknown name. A state lives as long as its player.
  ClipState* FindState(std::string_view name);
  // Throws `ContentError` for an unknown name.
  ClipState& state(std::string_view name);

  // Stops the other clips. A clip that is playing already goes on. False, with a warning, when there is no such clip.
  bool Play();
  bool Play(std::string_view name);
  // Stopping rewinds, too. Neither changes the pose.
  void Stop();
  void Stop(std::string_view name);
  void Rewind();
  void Rewind(std::string_view name);
  bool isPlaying() const;
  bool IsPlaying(std::string_view name) const;

  // Poses the objects for the enabled states now. Events are called when a state has moved by no more than a frame.
  void Sample();

  void OnLoaded() override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  template <class T>
  friend class StepList;

  bool Step();
  void Advance(ClipState& state, float seconds, bool mayEnd);
  void Replay(const std::string& name);
  ClipState* DefaultState();

  std::unique_ptr<Rig> rig_;
  std::list<ClipState> states_;
};

}  // namespace platform
