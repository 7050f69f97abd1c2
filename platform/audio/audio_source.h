#pragma once

#include "platform/audio/sound.h"
#include "platform/scene/component.h"

namespace platform {

// Plays one clip, and any number of one-shots over it. Sound ignores the time scale, and ends when the source is
// disabled.
class AudioSource : public Component {
 public:
  static void Describe(Type<AudioSource>& type);

  // Read by the next `Play`.
  bool loop = false;
  bool playOnEnable = false;

  const AssetRef<Sound>& clip() const { return clip_; }
  // Another clip stops the one that plays.
  void set_clip(AssetRef<Sound> clip);

  // From 0 to 1. Both also apply to what is playing.
  float volume() const { return volume_; }
  void set_volume(float volume);
  bool mute() const { return mute_; }
  void set_mute(bool mute);

  // Of the clip, by the frame's clock: the same with and without a sound device.
  bool isPlaying() const;
  // Starts the clip from its beginning.
  void Play();
  // Stops the clip and the one-shots.
  void Stop();
  void PlayOneShot(const AssetRef<Sound>& sound, float gain = 1);

  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  float audibleVolume() const { return mute_ ? 0 : volume_; }

  AssetRef<Sound> clip_;
  float volume_ = 1;
  bool mute_ = false;
  double clipEndsAt_ = 0;
};

// Marks the object that hears. Sound has no place in space, so it has nothing to do.
class AudioListener : public Component {
 public:
  static void Describe(Type<AudioListener>& type);
};

}  // namespace platform
