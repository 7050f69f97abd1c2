/*
 * Keeps one switch for content sounds and stores it with the game settings.
 */
#include "framework/ui/audio/audio_settings.h"

#include "framework/serialization/reader.h"
#include "framework/serialization/writer.h"
#include "platform/content/type.h"

namespace Ondrix::Content {

void AudioSettings::Describe(Type<AudioSettings>& type) { type.Base<SettingsModule>(); }

void AudioSettings::SetSoundsEnable(bool value) {
  // std::exchange returns the old value, so setting the current one again does not mark the module
  // as changed.
  if (std::exchange(soundsEnabled_, value) != value) SetDirty();
}

void AudioSettings::Serialize(Serialization::Writer& writer) const { writer.Write("sounds", soundsEnabled_); }

// The key has to match the one in Serialize, or a stored switch would not be found.
void AudioSettings::Deserialize(const Serialization::Reader& reader) { reader.Read("sounds", soundsEnabled_); }

}  // namespace Ondrix::Content
