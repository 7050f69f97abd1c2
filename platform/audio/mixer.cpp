#include "platform/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fmt/format.h>

#include <cmath>
#include <vector>

#include "platform/audio/sound.h"
#include "platform/audio/wav_header.h"
#include "platform/base/log.h"
#include "platform/base/math.h"

namespace platform::mixer {
namespace {

constexpr int kChannelCount = 32;
// 12 ms, so that a strike sounds in the frame that shows it.
constexpr int kBufferFrames = 512;

// What a channel played last.
struct Channel {
  int index = 0;
  ObjectId source;
  AssetRef<Sound> sound;  // keeps the samples alive
  Playback playback = Playback::OneShot;
  float gain = 1;
  std::uint64_t startOrder = 0;
};

std::vector<Channel> channels;  // empty without a device
std::uint64_t startCount = 0;

Channel* ChannelToUse() {
  Channel* oldest = nullptr;
  for (Channel& channel : channels) {
    if (!Mix_Playing(channel.index)) return &channel;
    if (channel.playback == Playback::OneShot && (!oldest || channel.startOrder < oldest->startOrder))
      oldest = &channel;
  }
  return oldest;
}

void ApplyVolume(const Channel& channel, float sourceVolume) {
  Mix_Volume(channel.index, static_cast<int>(std::lround(Clamp01(sourceVolume * channel.gain) * MIX_MAX_VOLUME)));
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints a line for each step of its search for a missing card. It stays loaded, so that it keeps the handler.
void QuietAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  void* library = SDL_LoadObject("libasound.so.2");
  void* setHandler = library ? SDL_LoadFunction(library, "snd_lib_error_set_handler") : nullptr;
  if (setHandler) reinterpret_cast<int (*)(Handler)>(setHandler)(IgnoreAlsaError);
}

}  // namespace

void Open() {
  QuietAlsa();
  const bool isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                      Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0;
  if (!isOpen) {
    log::Warning(fmt::format("Running without sound: {}", SDL_GetError()));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannelCount);
  for (int index = 0; index < kChannelCount; ++index) channels.push_back({.index = index});
}

void Close() {
  if (channels.empty()) return;
  Mix_HaltChannel(-1);
  channels.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SetPaused(bool isPaused) {
  if (channels.empty()) return;
  isPaused ? Mix_Pause(-1) : Mix_Resume(-1);
}

void Play(ObjectId source, const AssetRef<Sound>& sound, Playback playback, float sourceVolume, float gain) {
  Channel* channel = ChannelToUse();
  if (!channel || !sound->Samples()) return;
  Mix_HaltChannel(channel->index);
  *channel = {channel->index, source, sound, playback, gain, ++startCount};
  ApplyVolume(*channel, sourceVolume);
  Mix_PlayChannel(channel->index, sound->Samples(), playback == Playback::LoopedClip ? -1 : 0);
}

void SetVolume(ObjectId source, float sourceVolume) {
  for (const Channel& channel : channels) {
    if (channel.source == source) ApplyVolume(channel, sourceVolume);
  }
}

void StopClip(ObjectId source) {
  for (const Channel& channel : channels) {
    if (channel.source == source && channel.playback != Playback::OneShot) Mix_HaltChannel(channel.index);
  }
}

void StopAll(ObjectId source) {
  for (const Channel& channel : channels) {
    if (channel.source == source) Mix_HaltChannel(channel.index);
  }
}

}  // namespace platform::mixer
