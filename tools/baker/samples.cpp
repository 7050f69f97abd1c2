/*
 * Works on whole buffers of samples: mixing, echo, reverberation, rumble removal, loop wrapping,
 * trimming, level and WAV encoding. The effects that leave a tail first lengthen the buffer and
 * then run through it sample by sample, so one loop writes both the sound and its tail. Delay is
 * the ring buffer beneath echo and reverberation, and FramesIn turns durations into frames.
 * TrimTail and EncodeWav take 1 as full range, so they belong after the peak has been settled.
 */
#include "tools/baker/samples.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace baker {
namespace {

constexpr float kInaudible = 0.001f;
constexpr double kReverbSeconds = 1.1;

class Delay {
 public:
  explicit Delay(std::size_t frames) : samples_(frames) {}

  // Has to be read before Push, which overwrites this very slot. The value was pushed as many
  // calls ago as the delay has frames.
  float oldest() const { return samples_[position_]; }
  void Push(float sample) {
    // Denormal numbers would slow every tail down.
    samples_[position_] = std::abs(sample) < 1e-12f ? 0 : sample;
    if (++position_ == samples_.size()) position_ = 0;
  }

 private:
  Signal samples_;
  std::size_t position_ = 0;
};

// Smears the sample in time and leaves its colour alone.
float Diffuse(Delay& delay, float sample) {
  constexpr float kFeedback = 0.6f;
  const float delayed = delay.oldest();
  // Feeding back and subtracting by the same factor makes this an all-pass filter: each frequency
  // keeps its strength and changes only in timing.
  const float stored = sample + delayed * kFeedback;
  delay.Push(stored);
  return delayed - stored * kFeedback;
}

// One path between the walls of the room. Each round makes it softer and duller.
struct Reflection {
  // The loss per round depends on the length, so that long and short paths die away together. A
  // path lasting a tenth of kReverbSeconds gets 0.001^0.1, about 0.5 a round, and is at kInaudible
  // after ten.
  explicit Reflection(std::size_t frames)
      : delay(frames),
        loss(std::pow(kInaudible, static_cast<float>(frames) / static_cast<float>(FramesIn(kReverbSeconds)))) {}

  Delay delay;
  float loss;
  float level = 0;
};

}  // namespace

std::size_t FramesIn(double seconds) { return static_cast<std::size_t>(std::llround(seconds * kSampleRate)); }

void MixInto(Signal& target, const Signal& source, std::size_t offset, double gain) {
  target.resize(std::max(target.size(), offset + source.size()));
  for (std::size_t frame = 0; frame < source.size(); ++frame) {
    target[offset + frame] += source[frame] * static_cast<float>(gain);
  }
}

void AddEcho(Signal& signal, double seconds, double feedback, double mix) {
  // Rounds until the feedback has faded to kInaudible, plus the first echo: 0.5 gives 1 + 6.91 /
  // 0.69, about 11 delays. The lower bound keeps the logarithm finite when the feedback is 0.
  const double repeats = 1 + std::log(kInaudible) / std::log(std::max<double>(feedback, kInaudible));
  signal.resize(signal.size() + FramesIn(seconds * repeats));
  Delay delay(FramesIn(seconds));
  float dulled = 0;
  for (float& sample : signal) {
    // A low-pass inside the loop, so each repeat comes back duller than the one before.
    dulled += (delay.oldest() - dulled) * 0.45f;
    delay.Push(sample + dulled * static_cast<float>(feedback));
    sample += dulled * static_cast<float>(mix);
  }
}

Signal Reverberation(const Signal& signal, int side) {
  // Lengths move alternately up and down by 46 frames per side, so the reflections of two sides do
  // not coincide.
  const std::size_t spread = side * std::size_t{46};
  std::array diffusers{Delay(131 + spread), Delay(317 - spread), Delay(601 + spread)};
  std::array paths{Reflection(1049 + spread), Reflection(1361 - spread), Reflection(1613 + spread),
                   Reflection(1907 - spread), Reflection(2293 + spread), Reflection(2687 - spread)};

  Signal wet = signal;
  wet.resize(signal.size() + FramesIn(kReverbSeconds * 1.2));
  for (float& sample : wet) {
    for (Delay& diffuser : diffusers) sample = Diffuse(diffuser, sample);
    float sum = 0;
    for (Reflection& path : paths) sum += path.level += (path.delay.oldest() - path.level) * 0.55f;
    // Every path feeds all the others, without gaining energy.
    const float shared = sum * 2 / paths.size();
    for (Reflection& path : paths) path.delay.Push(sample + (path.level - shared) * path.loss);
    sample = sum * 0.25f;
  }
  return wet;
}

void RemoveRumble(Signal& signal) {
  constexpr double kFollow = 0.003;  // about 20 Hz
  signal.resize(signal.size() + FramesIn(0.05));
  double rumble = 0;
  for (float& sample : signal) {
    rumble += (sample - rumble) * kFollow;
    sample -= static_cast<float>(rumble);
  }
}

void WrapTail(Signal& signal, std::size_t loopFrames) {
  // The modulo folds a tail longer than the loop more than once: with 100 loop frames, frame 250
  // lands on 50. A shorter signal is padded with silence below.
  for (std::size_t frame = loopFrames; frame < signal.size(); ++frame) signal[frame % loopFrames] += signal[frame];
  signal.resize(loopFrames);
}

void TrimTail(Channels& channels) {
  // Silent channels still keep one frame. The channel that sounds longest sets the length for the
  // others.
  std::size_t frames = 1;
  for (const Signal& signal : channels) {
    const auto last = std::find_if(signal.rbegin(), signal.rend(), [](float s) { return std::abs(s) > kInaudible; });
    frames = std::max<std::size_t>(frames, signal.rend() - last);
  }
  for (Signal& signal : channels) signal.resize(frames);
}

float PeakOf(const Channels& channels) {
  float peak = 0;
  for (const Signal& signal : channels) {
    for (float sample : signal) peak = std::max(peak, std::abs(sample));
  }
  return peak;
}

void Amplify(Channels& channels, float gain) {
  for (Signal& signal : channels) {
    for (float& sample : signal) sample *= gain;
  }
}

std::string EncodeWav(const Channels& channels) {
  const std::size_t frames = channels.front().size();
  const auto header = platform::WavHeader::For(channels.size(), frames);
  std::string bytes(reinterpret_cast<const char*>(&header), sizeof(header));
  for (std::size_t frame = 0; frame < frames; ++frame) {
    for (const Signal& signal : channels) {
      // Channels are interleaved, low byte first. Just 16 bits are kept, so a sample beyond full
      // range would wrap round to the other sign.
      const long sample = std::lround(signal[frame] * INT16_MAX);
      bytes += static_cast<char>(sample);
      bytes += static_cast<char>(sample >> 8);
    }
  }
  return bytes;
}

}  // namespace baker
