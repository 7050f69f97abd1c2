/*
 * Plays named effects on one audio source and fades named music in and out on another. OnLoaded
 * has to bind the sources before Awake applies the stored volumes, builds the full names that
 * lookups compare, and starts Mix. Shot is static and reaches the manager through Instance; it
 * notes each name it plays in mixBuffer_, which Mix empties at intervals. The volumes live in the
 * preferences, and fades scale the stored music volume.
 */
#include "framework/ui/audio/audio_assistant.h"

#include <algorithm>

#include "framework/core/values/krandom_extensions.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sound.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/system/preferences.h"
#include "platform/ui/widgets/button.h"

namespace {

constexpr float kFadeOutSeconds = 0.1f;
constexpr float kFadeInSeconds = 0.3f;

// Path "ui" and name "click" give "ui/click"; without a path the result is just "click".
void UpdateFullName(AudioAssistant::Named& entry) {
  entry.fullName = entry.path.empty() ? entry.name : entry.path + "/" + entry.name;
}

}  // namespace

void AudioAssistant::Named::Describe(Type<Named>& type) {
  type.Field("name", &Named::name)
      .Field("path", &Named::path)
      .Field("id", &Named::id)
      .State("fullName", &Named::fullName);
}

void AudioAssistant::Sound::Describe(Type<Sound>& type) { type.Base<Named>().Field("clips", &Sound::clips); }

void AudioAssistant::MusicTrack::Describe(Type<MusicTrack>& type) {
  type.Base<Named>().Field("track", &MusicTrack::track);
}

void AudioAssistant::Describe(Type<AudioAssistant>& type) {
  type.Base<Component>()
      .Field("tracks", &AudioAssistant::tracks)
      .Field("sounds", &AudioAssistant::sounds)
      .State("aListener", &AudioAssistant::aListener_)
      .State("music", &AudioAssistant::music_)
      .State("sfx", &AudioAssistant::sfx_)
      .State("currentTrack", &AudioAssistant::currentTrack_)
      .Action("PlayMusic", &AudioAssistant::PlayMusic)
      .Action("ChangeMusicVolume", &AudioAssistant::ChangeMusicVolume)
      .Action("ChangeSFXVolume", &AudioAssistant::ChangeSFXVolume);
}

void AudioAssistant::Shot(std::string_view clip) {
  const Ref<AudioAssistant> manager = Instance();
  if (isSFXMute || !manager) return;
  const Sound* sound = manager->GetSoundByName(clip);
  // The buffer holds requested names, not the clips picked for them, so a sound with several clips
  // is also limited to one play. Names that are unknown or have no clips return here without
  // entering it.
  if (!sound || sound->clips.empty() || std::ranges::count(mixBuffer_, clip) > 0) return;
  mixBuffer_.emplace_back(clip);
  manager->sfx_->PlayOneShot(Ondrix::Utilities::KRandomExtensions::GetRandom(sound->clips));
}

float AudioAssistant::musicVolume() { return preferences::GetFloat(kMusicVolumeKey, maxVolume); }

float AudioAssistant::sfxVolume() { return preferences::GetFloat(kSfxVolumeKey, maxVolume); }

void AudioAssistant::set_musicVolume(float volume) { preferences::SetFloat(kMusicVolumeKey, volume); }

void AudioAssistant::set_sfxVolume(float volume) { preferences::SetFloat(kSfxVolumeKey, volume); }

void AudioAssistant::PlayMusic(const std::string& trackName) {
  // An empty name always asks for silence, and is not remembered.
  if (!trackName.empty() && std::exchange(currentTrack_, trackName) == trackName) return;
  AssetRef<platform::Sound> clip;
  for (const MusicTrack& entry : tracks) {
    // The loop runs on after a match, so the last of several tracks with one name wins, whereas
    // GetSoundByName takes the first. Without a match the clip stays empty and CrossFade ends in
    // silence.
    if (entry.fullName == trackName) clip = entry.track;
  }
  StartRoutine(CrossFade(clip));
}

// The volume is stored as well as set on the source, because the next step of a fade computes its
// level from the stored value.
void AudioAssistant::ChangeMusicVolume(float volume) {
  set_musicVolume(volume);
  music_->set_volume(volume);
  music_->set_mute(volume == 0);
}

void AudioAssistant::ChangeSFXVolume(float volume) {
  // Static, so that Shot can return before it looks up anything, and so that SetSoundBtn can read
  // it without a manager.
  isSFXMute = volume == 0;
  set_sfxVolume(volume);
  sfx_->set_volume(volume);
  sfx_->set_mute(isSFXMute);
}

// The pointer leads into `sounds`, so it must not be kept across a change to that vector.
const AudioAssistant::Sound* AudioAssistant::GetSoundByName(std::string_view fullName) const {
  const auto sound = std::ranges::find(sounds, fullName, &Sound::fullName);
  return sound == sounds.end() ? nullptr : &*sound;
}

// Has to run again after a name or path changes, since lookups compare nothing but fullName.
void AudioAssistant::UpdatePath() {
  std::ranges::for_each(sounds, UpdateFullName);
  std::ranges::for_each(tracks, UpdateFullName);
}

void AudioAssistant::OnLoaded() {
  const std::vector<Ref<AudioSource>> sources = object().GetComponents<AudioSource>();
  // Failing here lets the rest of the class use both sources without checking them.
  if (sources.size() < 2) throw ContentError("an AudioAssistant needs two AudioSources: music, then effects");
  aListener_ = GetComponent<AudioListener>();
  music_ = sources[0];
  sfx_ = sources[1];
}

void AudioAssistant::Awake() {
  ButtonBase::soundSource = sfx_;
  // Passing the stored volumes back through the setters brings the sources and isSFXMute into line
  // with the preferences.
  ChangeMusicVolume(musicVolume());
  ChangeSFXVolume(sfxVolume());
  UpdatePath();
  StartRoutine(Mix());
}

// Empties the whole buffer on a steady beat instead of timing each name. A name added 0.08 seconds
// into a period is therefore free again after about 0.02.
Routine AudioAssistant::Mix() {
  for (float elapsed = 0;;) {
    if (elapsed >= mixBufferClearDelay) {
      mixBuffer_.clear();
      elapsed = 0;
    }
    // Unscaled, so that names are also released while game time stands still.
    elapsed += time::unscaledDelta();
    co_yield NextFrame();
  }
}

// The seconds themselves are the level, so both fades stay well below full volume.
Routine AudioAssistant::CrossFade(AssetRef<platform::Sound> clip) {
  // With no clip set there is nothing to fade out, and the new track begins its fade-in at once.
  if (music_->clip()) {
    for (float left = kFadeOutSeconds; left > 0;) {
      SetMusicLevel(left);
      left -= time::unscaledDelta();
      co_yield NextFrame();
    }
  }
  music_->set_clip(clip);
  // The source is left stopped and without a clip, so the next call skips the fade-out.
  if (!clip) {
    music_->Stop();
    co_return;
  }
  SetMusicLevel(0);
  if (!music_->isPlaying()) music_->Play();
  for (float elapsed = 0; elapsed < kFadeInSeconds;) {
    SetMusicLevel(elapsed);
    elapsed += time::unscaledDelta();
    co_yield NextFrame();
  }
  SetMusicLevel(1);
}

// Reads the stored volume at every call, so a change made during a fade counts from its next step.
void AudioAssistant::SetMusicLevel(float level) { music_->set_volume(level * musicVolume() * maxVolume); }
