/*
 * Plays a clip and one-shots for a scene object through the mixer, which knows the source only by
 * its `id()`. The source keeps its settings and a predicted end time, `clipEndsAt_`, from which
 * `isPlaying` answers without asking the mixer. Whatever starts or stops the clip must therefore
 * change that time along with its mixer call.
 */
#include "platform/audio/audio_source.h"

#include <limits>

#include "platform/audio/mixer.h"
#include "platform/content/type.h"
#include "platform/scene/time.h"
#include "platform/system/journal.h"

namespace platform {
namespace {

// Leaves out the folder and the variant: "steps/Hit.2" is recorded as "Hit".
void Record(std::string_view kind, const Sound& sound) {
  std::string_view name = sound.name;
  // Without a slash `rfind` gives `npos`, and adding 1 wraps it to 0, so nothing is removed.
  name.remove_prefix(name.rfind('/') + 1);
  journal::Record(kind, name.substr(0, name.find('.')));
}

}  // namespace

void AudioSource::Describe(Type<AudioSource>& type) {
  type.Base<Component>()
      .Field("clip", &AudioSource::clip, &AudioSource::set_clip)
      .Field("volume", &AudioSource::volume, &AudioSource::set_volume)
      .Field("mute", &AudioSource::mute, &AudioSource::set_mute)
      .Field("loop", &AudioSource::loop)
      .Field("playOnEnable", &AudioSource::playOnEnable)
      .State("isPlaying", &AudioSource::isPlaying)
      .Action("Play", &AudioSource::Play)
      .Action("Stop", &AudioSource::Stop);
}

void AudioSource::set_clip(AssetRef<Sound> clip) {
  // Assigning the same clip again must not interrupt it.
  if (clip == clip_) return;
  mixer::StopClip(id());
  clipEndsAt_ = 0;
  clip_ = std::move(clip);
}

void AudioSource::set_volume(float volume) {
  volume_ = Clamp01(volume);
  mixer::SetVolume(id(), audibleVolume());
}

void AudioSource::set_mute(bool mute) {
  mute_ = mute;
  mixer::SetVolume(id(), audibleVolume());
}

bool AudioSource::isPlaying() const { return time::unscaledNow() < clipEndsAt_; }

void AudioSource::Play() {
  if (!clip_ || !isActiveAndEnabled()) return;
  mixer::StopClip(id());
  mixer::Play(id(), clip_, loop ? mixer::Playback::LoopedClip : mixer::Playback::Clip, audibleVolume());
  // A loop has no end by the clock, so it counts as playing until `Stop` or another clip resets
  // this.
  clipEndsAt_ = loop ? std::numeric_limits<double>::infinity() : time::unscaledNow() + clip_->seconds();
  // Music counts even at no volume, since it starts so when it fades in.
  if (loop || audibleVolume() > 0) Record(loop ? "music:" : "sound:", *clip_);
}

void AudioSource::Stop() {
  mixer::StopAll(id());
  clipEndsAt_ = 0;
}

void AudioSource::PlayOneShot(const AssetRef<Sound>& sound, float gain) {
  // A silent one-shot is dropped instead of taking a channel, so raising the volume later does not
  // bring it back.
  if (!sound || !isActiveAndEnabled() || audibleVolume() * gain <= 0) return;
  mixer::Play(id(), sound, mixer::Playback::OneShot, audibleVolume(), gain);
  Record("sound:", *sound);
}

void AudioSource::OnEnable() {
  if (playOnEnable) Play();
}

void AudioListener::Describe(Type<AudioListener>& type) { type.Base<Component>(); }

}  // namespace platform
