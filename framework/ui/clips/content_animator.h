#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/runtime/base_behaviour.h"
#include "platform/animation/clip.h"

namespace platform {
class ClipState;
}

// Lists the clip names that a component plays.
class IAnimated {
 public:
  virtual ~IAnimated() = default;

  virtual std::vector<std::string> GetAnimationNames() const = 0;
};

namespace Ondrix {

// Plays clips by short names, such as "OnClick", on the object's `ClipPlayer`; it adds one where there is none. An
// unknown name does nothing.
class NamedClipPlayer : public BaseBehaviour {
 public:
  using Clip = ClipList::Entry;

  static void Describe(Type<NamedClipPlayer>& type);

  ClipList clips;
  bool ignoreTimeScale = false;

  // The name last played; empty once it was stopped.
  const std::string& currentClip() const { return currentClip_; }
  // Null for an unknown name.
  const Clip* operator[](std::string_view clipName) const;
  bool HasClip(std::string_view clipName) const { return FindState(clipName) != nullptr; }

  void Stop(const std::string& clipName);
  // Stops a looping clip where its next cycle would begin.
  void Complete(const std::string& clipName);
  // Plays the clip once nothing else is playing.
  void CompleteAndPlay(const std::string& clipName);
  bool IsPlaying(std::string_view clipName) const;
  bool IsPlaying() const;

  void OnLoaded() override;
  void Update() override;

 protected:
  enum class From { Start, WhereItIs };

  void PutAnimations();
  // Null for an unknown name.
  ClipState* FindState(std::string_view clipName) const;
  void Begin(const std::string& clipName, From from);
  WaitWhile WhilePlaying(const std::string& clipName);
  // Each frame under `ignoreTimeScale`, while the current clip plays and the game is not paused.
  virtual void AdaptToTimeScale(ClipState& /*state*/) {}

 private:
  Routine CompleteRoutine(std::string clipName);
  Routine CompleteAndPlayRoutine(std::string clipName);

  std::string currentClip_;
};

// The player of buttons and panels. `ignoreTimeScale` keeps its clips in real time.
class ContentAnimator : public NamedClipPlayer {
 public:
  static void Describe(Type<ContentAnimator>& type);

  // Loading does this; code that changes `clips` does it again.
  void Initialize() { PutAnimations(); }

  // From the start.
  void Play(const std::string& clipName);
  // Plays at once. The routine lasts as long as the clip, and is empty when nothing was played.
  Routine PlayAndWait(const std::string& clipName);
  // These two stop the player and leave the object in the clip's first or last pose.
  void Rewind(const std::string& clipName);
  void RewindEnd(const std::string& clipName);

 private:
  void Pose(ClipState& state, float time);
  void AdaptToTimeScale(ClipState& state) override;
};

}  // namespace Ondrix

// The player of effects. `ignoreTimeScale` only keeps its clips going while the game is paused.
class ContentAnimator : public Ondrix::NamedClipPlayer {
 public:
  static void Describe(Type<ContentAnimator>& type);

  // A clip that is playing goes on.
  void Play(const std::string& clip_name);
  void RewindAndPlay(const std::string& clip_name);
  WaitWhile PlayAndWait(const std::string& clip_name);
  std::vector<std::string> GetClipNames() const { return {}; }
};
