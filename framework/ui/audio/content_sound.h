#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "framework/runtime/base_behaviour.h"

// The name of an object's event, and the name of the `AudioAssistant` sound that it plays. The first entry of a name
// counts.
struct SoundBinding {
  static void Describe(Type<SoundBinding>& type);

  std::string name;
  std::string clip;

  bool operator==(const SoundBinding& other) const { return name == other.name; }
};

// Plays an object's sounds by event name.
class ContentSound : public Component {
 public:
  using Sound = SoundBinding;

  static void Describe(Type<ContentSound>& type);

  std::vector<Sound> clips;

  void Play(const std::string& clip_name);
  std::vector<std::string> GetClipNames() const { return {}; }
};

namespace Ondrix {

namespace Content {
class AudioSettings;
}

// The same, under the settings' sound switch and with a short rest between two plays of one sound.
class ContentSound : public BaseBehaviour {
 public:
  using Sound = SoundBinding;
  struct Parameter {
    std::string name;
    float value = 0;
  };

  static void Describe(Type<ContentSound>& type);

  // Seconds of game time.
  static constexpr float limiterDelay = 0.03f;

  std::vector<Sound> clips;

  // Whether that sound has rested long enough. A grant starts its next rest.
  static bool GetAccessFor(const std::string& soundName);

  void Initialize();
  // Takes an event name.
  void Play(const std::string& soundName);
  // Takes a sound's own name, and passes neither the rest nor the switch.
  void PlayWithParameters(std::string_view soundName, std::span<const Parameter> parameters);

 private:
  std::shared_ptr<Content::AudioSettings> settings_;
};

}  // namespace Ondrix
