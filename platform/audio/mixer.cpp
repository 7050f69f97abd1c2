/*
 * Shares a fixed set of SDL_mixer channels among all sources. `Play` picks a channel, records in
 * `channels` who plays what on it, and starts the sound; the calls that take a source find its
 * channels through those records. A short sound plays from decoded samples, while a long one plays
 * a silent carrier that `FillFromStream` overwrites on the audio thread. `Open` fills `channels`
 * and `Close` empties it, and an empty list is what turns the other calls into no-ops.
 */
#include "platform/audio/mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstring>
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
  // Stays set after the sound has ended, so calls for this source may still reach an idle channel;
  // `Play` sets the volume anew for the next sound.
  ObjectId source;
  AssetRef<Sound> sound;  // keeps the samples alive
  Playback playback = Playback::OneShot;
  float gain = 1;
  std::uint64_t startOrder = 0;
};

std::vector<Channel> channels;  // empty without a device
std::uint64_t startCount = 0;

// A streamed sound plays as this silence, over and over, which its channel's effect overwrites with the file's samples.
constexpr int kCarrierBytes = 4096;
std::array<std::uint8_t, kCarrierBytes> carrierBytes{};
Mix_Chunk* carrier = nullptr;

// Belongs to the audio thread once registered, which closes it when the channel stops.
struct Stream {
  int file = -1;
  std::int64_t size = 0;  // of the samples
  int channels = 0;
  bool loops = false;
  // Bytes of samples consumed so far, not counting the header.
  std::int64_t read = 0;
};

// The device's frames are two 16-bit samples; a mono file's are one.
void FillFromStream(int, void* buffer, int length, void* state) {
  auto& stream = *static_cast<Stream*>(state);
  constexpr int kDeviceFrame = 4;
  constexpr int kFramesAtOnce = 256;
  const int fileFrame = stream.channels * 2;
  auto* out = static_cast<std::uint8_t*>(buffer);
  int written = 0;
  std::array<std::int16_t, kFramesAtOnce * 2> samples{};
  while (written + kDeviceFrame <= length) {
    // Less than one whole frame is left. If that is so even at the start, the file holds no frame
    // at all, and rewinding would spin here for ever.
    if (stream.read + fileFrame > stream.size) {
      if (!stream.loops || stream.read == 0) break;
      stream.read = 0;
    }
    // Bounded by the room in the buffer, the rest of the file and the size of `samples`. With 2048
    // bytes to fill and 600 left in a mono file, the limits are 512, 300 and 256, so 256 frames
    // are read, then 44.
    const std::int64_t frames = std::min<std::int64_t>(
        {(length - written) / kDeviceFrame, (stream.size - stream.read) / fileFrame, kFramesAtOnce});
    const ssize_t got = pread(stream.file, samples.data(), frames * fileFrame, sizeof(WavHeader) + stream.read);
    // Covers an error, which is -1, as well as a file that ends before its header says; the rest
    // of the buffer becomes silence.
    if (got < fileFrame) break;
    const int gotFrames = static_cast<int>(got / fileFrame);
    for (int frame = 0; frame < gotFrames; ++frame) {
      // The second index lands on the same sample for mono and on the right one for stereo: frame
      // 3 takes sample 3 twice, or samples 6 and 7.
      const std::array<std::int16_t, 2> pair{samples[frame * stream.channels],
                                             samples[frame * stream.channels + stream.channels - 1]};
      std::memcpy(out + written, pair.data(), kDeviceFrame);
      written += kDeviceFrame;
    }
    stream.read += static_cast<std::int64_t>(gotFrames) * fileFrame;
  }
  std::fill(out + written, out + length, 0);
}

void CloseStream(int, void* state) {
  const auto* stream = static_cast<Stream*>(state);
  close(stream->file);
  delete stream;
}

// The carrier's plays that a streamed sound spans; -1 for ever.
int StartStream(const Channel& channel) {
  const WavHeader& header = channel.sound->header();
  if (header.channels != 1 && header.channels != 2) {
    log::Error(fmt::format("Cannot play {}: it has {} channels", channel.sound->file(), header.channels));
    return 0;
  }
  const int file = open(channel.sound->file().c_str(), O_RDONLY | O_CLOEXEC);
  if (file < 0) {
    log::Error(fmt::format("Cannot play {}: {}", channel.sound->file(), std::strerror(errno)));
    return 0;
  }
  const bool loops = channel.playback == Playback::LoopedClip;
  auto* stream = new Stream{file, header.dataSize, header.channels, loops};
  if (Mix_RegisterEffect(channel.index, FillFromStream, CloseStream, stream) == 0) {
    log::Error(fmt::format("Cannot play {}: {}", channel.sound->file(), Mix_GetError()));
    // The effect was not registered, so SDL_mixer will not call this, and the file and the stream
    // are still ours to release.
    CloseStream(channel.index, stream);
    return 0;
  }
  const std::int64_t deviceBytes = header.dataSize / header.channels * 2;
  // Rounds up, so that the tail is not cut off. A mono file with 1500000 bytes of samples fills
  // 3000000 on the device, which takes 733 plays of the carrier; `Play` asks for 732, as SDL_mixer
  // counts only the repeats.
  return loops ? -1 : static_cast<int>((deviceBytes + kCarrierBytes - 1) / kCarrierBytes);
}

// Prefers an idle channel, then the one-shot that started first. Clips are never displaced, so the
// result is null when they hold every channel, and also without a device.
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
  // Clamps the product and not its factors, so a gain above 1 can lift a quiet source: 0.5 times
  // 1.5 gives 96 of 128.
  Mix_Volume(channel.index, static_cast<int>(std::lround(Clamp01(sourceVolume * channel.gain) * MIX_MAX_VOLUME)));
}

void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints a line for each step of its search for a missing card. It stays loaded, so that it keeps the handler.
void QuietAlsa() {
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  // Found at run time, so the program does not depend on the library being installed.
  void* library = SDL_LoadObject("libasound.so.2");
  void* setHandler = library ? SDL_LoadFunction(library, "snd_lib_error_set_handler") : nullptr;
  if (setHandler) reinterpret_cast<int (*)(Handler)>(setHandler)(IgnoreAlsaError);
}

}  // namespace

void Open() {
  QuietAlsa();
  // The last 0 forbids any change to the requested format; `FillFromStream` relies on frames of
  // two 16-bit samples.
  const bool isOpen = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 &&
                      Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, 2, kBufferFrames, nullptr, 0) == 0;
  if (!isOpen) {
    log::Warning(fmt::format("Running without sound: {}", SDL_GetError()));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannelCount);
  // SDL_mixer refers to these bytes without copying them, so they have to outlive the chunk.
  carrier = Mix_QuickLoad_RAW(carrierBytes.data(), carrierBytes.size());
  for (int index = 0; index < kChannelCount; ++index) channels.push_back({.index = index});
}

void Close() {
  if (channels.empty()) return;
  // Must come first: the records keep the samples alive, and the carrier may be playing too.
  Mix_HaltChannel(-1);
  channels.clear();
  Mix_FreeChunk(std::exchange(carrier, nullptr));
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SetPaused(bool isPaused) {
  if (channels.empty()) return;
  isPaused ? Mix_Pause(-1) : Mix_Resume(-1);
}

void Play(ObjectId source, const AssetRef<Sound>& sound, Playback playback, float sourceVolume, float gain) {
  Channel* channel = ChannelToUse();
  // Checked before anything is halted, so a sound that cannot be decoded does not cut off another.
  // Without a channel, nothing is decoded either.
  if (!channel || !(sound->isStreamed() || sound->Samples())) return;
  // Has to precede the new record, since the old one may hold the last reference to samples still
  // being played.
  Mix_HaltChannel(channel->index);
  *channel = {channel->index, source, sound, playback, gain, ++startCount};
  // Set before the start, or the first samples could sound at the channel's previous volume.
  ApplyVolume(*channel, sourceVolume);
  if (!sound->isStreamed()) {
    Mix_PlayChannel(channel->index, sound->Samples(), playback == Playback::LoopedClip ? -1 : 0);
  } else if (const int plays = StartStream(*channel);
             plays != 0 && Mix_PlayChannel(channel->index, carrier, plays < 0 ? -1 : plays - 1) < 0) {
    // A channel that never started never finishes, so its stream would stay open.
    Mix_UnregisterAllEffects(channel->index);
  }
}

// Applies each channel's own gain again, so one-shots keep their loudness relative to the source.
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
