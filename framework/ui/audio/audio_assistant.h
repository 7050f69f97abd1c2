#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/core/scene_assistant.h"
#include "platform/content/asset.h"

namespace platform {
class AudioListener;
class AudioSource;
class Sound;
}  // namespace platform

// Plays sounds and music by name. Its object carries two audio sources: music first, effects second.
class AudioAssistant : public SceneAssistant<AudioAssistant> {
 public:
  struct Named {
    static void Describe(Type<Named>& type);

    std::string name;
    // A group folder; may be empty.
    std::string path;
    std::string fullName;
    int id = 0;
  };
  struct Sound : Named {
    static void Describe(Type<Sound>& type);

    std::vector<AssetRef<platform::Sound>> clips;
  };
  struct MusicTrack : Named {
    static void Describe(Type<MusicTrack>& type);

    AssetRef<platform::Sound> track;
  };

  static void Describe(Type<AudioAssistant>& type);

  static constexpr std::string_view kMusicVolumeKey = "Music Volume";
  static constexpr std::string_view kSfxVolumeKey = "SFX Volume";
  // Seconds of unscaled time in which one name sounds only once.
  static constexpr float mixBufferClearDelay = 0.1f;

  // The volume of "on". The game sets it before the manager wakes.
  static inline float maxVolume = 1;
  static inline bool isSFXMute = false;

  std::vector<MusicTrack> tracks;
  std::vector<Sound> sounds;

  // Plays one of the sound's clips. Silent for an unknown name, and without a manager.
  static void Shot(std::string_view clip);
  static bool IsMusicOn() { return musicVolume() == 1; }

  // Both live in the preferences.
  static float musicVolume();
  static float sfxVolume();
  static void set_musicVolume(float volume);
  static void set_sfxVolume(float volume);
  static bool IssfxMute() { return isSFXMute; }

  // An unknown name fades to silence.
  void PlayMusic(const std::string& trackName);
  void MuteMusicBtn(bool ismute) { ChangeMusicVolume(ismute ? 0 : maxVolume); }
  void MuteSFXButton(bool ismute) { ChangeSFXVolume(ismute ? 0 : maxVolume); }
  void ChangeMusicVolume(float volume);
  void ChangeSFXVolume(float volume);

  // Null for an unknown name.
  const Sound* GetSoundByName(std::string_view fullName) const;
  void UpdatePath();

  void OnLoaded() override;
  void Awake() override;

 private:
  Routine Mix();
  Routine CrossFade(AssetRef<platform::Sound> clip);
  void SetMusicLevel(float level);

  static inline std::vector<std::string> mixBuffer_;

  Ref<AudioListener> aListener_;
  Ref<AudioSource> music_;
  Ref<AudioSource> sfx_;
  std::string currentTrack_;
};
