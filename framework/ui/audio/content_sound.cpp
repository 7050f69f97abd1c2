/*
 * Translates an object's event names into sound names and hands those to AudioAssistant::Shot. The
 * global ContentSound does no more than that. The one in Ondrix also consults the settings'
 * switch, which it loads on the first Play, and a limiter that all its instances share.
 */
#include "framework/ui/audio/content_sound.h"

#include <algorithm>
#include <unordered_map>

#include "framework/ui/audio/audio_assistant.h"
#include "framework/ui/audio/audio_settings.h"
#include "platform/content/type.h"
#include "platform/scene/time.h"

namespace {

// Empty for an event without a sound.
std::string SoundOf(const std::vector<SoundBinding>& bindings, const std::string& event) {
  const auto binding = std::ranges::find(bindings, event, &SoundBinding::name);
  return binding == bindings.end() ? "" : binding->clip;
}

}  // namespace

void SoundBinding::Describe(Type<SoundBinding>& type) {
  type.Field("name", &SoundBinding::name).Field("clip", &SoundBinding::clip);
}

void ContentSound::Describe(Type<ContentSound>& type) {
  type.Base<Component>().Field("clips", &ContentSound::clips).Action("Play", &ContentSound::Play);
}

void ContentSound::Play(const std::string& clip_name) { AudioAssistant::Shot(SoundOf(clips, clip_name)); }

namespace Ondrix {

void ContentSound::Describe(Type<ContentSound>& type) {
  type.Base<BaseBehaviour>().Field("clips", &ContentSound::clips).Action("Play", &ContentSound::Play);
}

bool ContentSound::GetAccessFor(const std::string& soundName) {
  static std::unordered_map<std::string, double> limiter;
  // A name asked for the first time is inserted with time 0.
  double& lastTime = limiter[soundName];
  if (time::now() < lastTime + limiterDelay) return false;
  lastTime = time::now();
  return true;
}

void ContentSound::Initialize() { settings_ = Serialization::GameSettings::Load().GetModule<Content::AudioSettings>(); }

void ContentSound::Play(const std::string& soundName) {
  if (soundName.empty()) return;
  if (!settings_) Initialize();
  const std::string sound = SoundOf(clips, soundName);
  // GetAccessFor records a play when it grants one, so events without a sound must be sorted out
  // before it. A sound also starts its rest while the switch is off.
  if (!sound.empty() && GetAccessFor(sound) && settings_->soundsEnabled()) AudioAssistant::Shot(sound);
}

void ContentSound::PlayWithParameters(std::string_view soundName, std::span<const Parameter>) {
  AudioAssistant::Shot(soundName);
}

}  // namespace Ondrix
