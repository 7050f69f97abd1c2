/*
 * Declares a settings module with a single on/off value, which SetSoundsEnable changes and the two
 * serialization methods store and restore.
 */
#pragma once

#include "framework/serialization/game_settings.h"

namespace Ondrix::Content {

// The switch of the sounds that `Ondrix::ContentSound` plays.
class AudioSettings : public Serialization::SettingsModule {
 public:
  static void Describe(Type<AudioSettings>& type);

  bool soundsEnabled() const { return soundsEnabled_; }
  void SetSoundsEnable(bool value);

  void Serialize(Serialization::Writer& writer) const override;
  void Deserialize(const Serialization::Reader& reader) override;

 private:
  // Sounds are on until a stored value or a call to SetSoundsEnable changes this.
  bool soundsEnabled_ = true;
};

}  // namespace Ondrix::Content
