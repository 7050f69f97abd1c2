/*
 * Renders the note of an instrument into samples. Synthesize renders its voices one by one and
 * mixes them at their offsets. Within a voice each frame passes through pitch, oscillator, drive,
 * low-pass, high-pass and envelope, in that order. Pitch, envelope and sweeps depend on the time
 * alone, while the oscillator and the filters carry state from frame to frame and must be called
 * once for each, in sequence.
 */
#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "tools/baker/notation.h"
#include "tools/baker/voice.h"

namespace baker {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Stays below half the sample rate, where the tangent in Filter::Split would grow without bound.
constexpr double kHighestFrequency = 0.45 * kSampleRate;

double Fraction(double value) { return value - std::floor(value); }

// From 1 to a hundredth in `seconds`.
double Fade(double time, double seconds) { return seconds > 0 ? std::pow(0.01, time / seconds) : 0; }

// A duration of 0 counts as over, which avoids the division and gives a vibrato without onset its
// full depth at once.
double Progress(double time, double seconds) { return seconds > 0 ? std::min(time / seconds, 1.0) : 1; }

double Progress(const Voice::Sweep& sweep, double time, double held) {
  return Progress(time, sweep.seconds > 0 ? sweep.seconds : held);
}

// After the release the level stays frozen where it was and fades from there, so a note let go
// during its attack does not jump. With an attack of 0.1 s held for 0.05 s the release starts from
// 0.5, and halfway through it is 0.5 * 0.5^3 = 0.0625.
double LevelAt(const Voice::Envelope& envelope, double time, double held) {
  const double pressed = std::min(time, held);
  const double level = pressed < envelope.attack
                           ? pressed / envelope.attack
                           : std::lerp(envelope.sustain, 1.0, Fade(pressed - envelope.attack, envelope.decay));
  return time <= held ? level : level * std::pow(1 - Progress(time - held, envelope.release), 3);
}

double FrequencyAt(const Voice& voice, double pitch, double time, double held) {
  const double slide = std::lerp(voice.slide.from, voice.slide.to, Progress(voice.slide, time, held));
  const double vibrato =
      voice.vibrato.depth * Progress(time, voice.vibrato.onset) * std::sin(kTurn * voice.vibrato.rate * time);
  // The lower bound keeps the period that Pluck receives finite.
  return std::clamp(FrequencyOf(pitch + voice.transpose + slide + vibrato), 1.0, kHighestFrequency);
}

// How far a band-limited jump and corner at phase 0 differ from sharp ones, whose overtones would alias.
double JumpResidue(double phase, double step) {
  // `step` is the part of a cycle that one frame covers, so only the frames next to the jump are
  // changed. At phase 0 the saw becomes 1 - 1 = 0, the middle of its jump.
  if (phase < step) return -std::pow(1 - phase / step, 2);
  return phase > 1 - step ? std::pow(1 - (1 - phase) / step, 2) : 0;
}

double CornerResidue(double phase, double step) {
  const double distance = std::min(phase, 1 - phase) / step;
  return distance < 1 ? std::pow(1 - distance, 3) * step / 6 : 0;
}

// It falls, so that its fundamental adds to a sine of the same pitch.
double Saw(double phase, double step) { return 1 - 2 * phase + JumpResidue(phase, step); }

double Triangle(double phase, double step) {
  // The wave has two corners half a cycle apart. One residue lifts the trough at phase 0, the
  // other lowers the peak at 0.5, hence the opposite signs.
  return 1 - 4 * std::abs(phase - 0.5) + 8 * (CornerResidue(phase, step) - CornerResidue(Fraction(phase + 0.5), step));
}

class Oscillator {
 public:
  // The first outputs for small seeds such as 1 and 2 are in proportion to the seeds. A few steps
  // on they no longer look alike.
  Oscillator(const Voice& voice, unsigned seed) : voice_(voice), random_(seed) { random_.discard(4); }

  double Next(double frequency, double time) {
    const double step = frequency / kSampleRate;
    const double phase = Fraction(cycles_ + PhaseShift(time));
    // Summing steps keeps the phase continuous while the frequency moves. The sum is not wrapped
    // at 1: the modulator multiplies it by a ratio that need not be whole, and Pluck needs the
    // count since the start.
    cycles_ += step;
    switch (voice_.wave) {
      case Wave::Sine: return std::sin(kTurn * phase);
      case Wave::Triangle: return Triangle(phase, step);
      case Wave::Square:
      // The difference of two saws is a pulse that averages 0: width 0.25 gives 0.5 for three
      // quarters of the cycle and -1.5 for the rest.
      case Wave::Pulse: return Saw(phase, step) - Saw(Fraction(phase + voice_.width), step);
      case Wave::Saw: return Saw(phase, step);
      case Wave::Noise: return Noise();
      case Wave::Pluck: return Pluck(1 / step);
    }
    return 0;
  }

 private:
  double PhaseShift(double time) const {
    const Voice::Modulation& modulation = voice_.modulation;
    if (modulation.ratio == 0) return 0;
    const double depth = modulation.depth * (modulation.decay > 0 ? Fade(time, modulation.decay) : 1);
    // The depth is in radians, and the division turns it into cycles.
    return depth * std::sin(kTurn * cycles_ * modulation.ratio) / kTurn;
  }

  double Noise() { return 2.0 * static_cast<double>(random_()) / std::minstd_rand::max() - 1; }

  // A string repeats its last period, a little smoother every time. The first is a bent line with some noise.
  double Pluck(double period) {
    // Negative until a whole period has been stored. Up to then the line rises from -0.8 to 0.8 in
    // a fifth of the cycle and falls back, before noise is added.
    const double earlier = static_cast<double>(string_.size()) - period;
    const double bend = cycles_ < 0.2 ? cycles_ / 0.2 : (1 - cycles_) / 0.8;
    const double sample =
        earlier < 0 ? 1.6 * bend - 0.8 + 0.25 * Noise() : (StringAt(earlier - 0.5) + StringAt(earlier + 0.5)) / 2;
    return string_.emplace_back(sample);
  }

  double StringAt(double position) const {
    // Just after the first period the earlier of the two readings can still lie before the start.
    // At the other end kHighestFrequency makes a period longer than two frames, so `index + 1` has
    // already been stored.
    if (position < 0) return string_.front();
    const auto index = static_cast<std::size_t>(position);
    return std::lerp(string_[index], string_[index + 1], Fraction(position));
  }

  const Voice& voice_;
  std::minstd_rand random_;
  double cycles_ = 0;
  std::vector<double> string_;
};

// Two poles, stable while the cutoff moves.
class Filter {
 public:
  struct Bands {
    double low, high;
  };

  Bands Split(double sample, double cutoff, double resonance) {
    const double gain = std::tan(std::numbers::pi * std::min(cutoff, kHighestFrequency) / kSampleRate);
    const double damping = 1 / resonance + gain;
    // Solves for the high band with this frame's feedback included, instead of using the last
    // frame's outputs. The two states belong to one signal, so each use needs a Filter of its own.
    const double high = (sample - damping * band_ - low_) / (1 + gain * damping);
    const double band = band_ + gain * high;
    const double low = low_ + gain * band;
    band_ = band + gain * high;
    low_ = low + gain * band;
    return {low, high};
  }

 private:
  double band_ = 0;
  double low_ = 0;
};

Signal SynthesizeVoice(const Voice& voice, double pitch, double held, unsigned seed) {
  Oscillator oscillator(voice, seed);
  Filter lowpass, highpass;
  Signal signal(FramesIn(held + voice.envelope.release));
  for (std::size_t frame = 0; frame < signal.size(); ++frame) {
    const double time = static_cast<double>(frame) / kSampleRate;
    const auto cutoff = [&](const Voice::Sweep& sweep) {
      // Moves by equal ratios, as pitch is heard: from 1000 to 4000 it passes 2000 halfway. Both
      // ends must be above 0.
      return sweep.from * std::pow(sweep.to / sweep.from, Progress(sweep, time, held));
    };
    double sample = oscillator.Next(FrequencyAt(voice, pitch, time, held), time);
    // The divisor brings an input of 1 back to 1, however strong the drive.
    if (voice.drive > 0) sample = std::tanh(sample * voice.drive) / std::tanh(voice.drive);
    if (voice.lowpass) sample = lowpass.Split(sample, cutoff(*voice.lowpass), voice.resonance).low;
    if (voice.highpass) sample = highpass.Split(sample, cutoff(*voice.highpass), voice.resonance).high;
    signal[frame] = static_cast<float>(sample * LevelAt(voice.envelope, time, held));
  }
  return signal;
}

}  // namespace

Signal Synthesize(const Instrument& instrument, double pitch, double seconds) {
  Signal signal;
  unsigned seed = 0;
  for (const Voice& voice : instrument) {
    // Each voice gets another seed, so two noise voices do not play the same noise.
    const Signal part = SynthesizeVoice(voice, voice.pitch.value_or(pitch), voice.length.value_or(seconds), ++seed);
    MixInto(signal, part, FramesIn(voice.at), voice.gain);
  }
  return signal;
}

}  // namespace baker
