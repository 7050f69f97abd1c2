#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/animation/clip.h"
#include "platform/scene/component.h"

namespace platform {

class BoundClip;
class Rig;

// Plays a figure's clips, fading from one to the next. What the current clip does not animate returns to its rest
// pose. While it is disabled or inactive it touches nothing, but remembers what it is told to play.
class Animator : public Component {
 public:
  static void Describe(Type<Animator>& type);
  // For the engine's loop.
  static void StepAll();

  Animator();
  ~Animator() override;

  ClipList clips;
  // Plays first; empty for none.
  std::string defaultClip;
  // A clip that plays once fades back, over this time, to the last looping clip or else the default one.
  float returnFade = 0.15f;
  float speed = 1;
  // Swaps left and right.
  bool mirror = false;
  bool unscaledTime = false;

  bool HasClip(std::string_view name) const;
  // A looping clip that is playing goes on; any other starts over. An unknown name logs an error.
  void Play(std::string_view name, float fadeSeconds = 0);
  // Empty when nothing plays.
  std::string currentClip() const;

  void OnLoaded() override;
  void Awake() override;
  void OnEnable() override;

 private:
  template <class T>
  friend class StepList;

  struct Motion {
    std::string name;
    const BoundClip* bound;
  };

  bool Step();
  void Begin(const Motion* motion, float fadeSeconds);
  void Pose();

  std::unique_ptr<Rig> rig_;
  std::vector<Motion> motions_;
  const Motion* current_ = nullptr;
  const Motion* fallback_ = nullptr;
  float time_ = 0;
  float fadeSeconds_ = 0, fadeTime_ = 0;
};

}  // namespace platform
