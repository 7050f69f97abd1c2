#pragma once

#include <optional>
#include <vector>

#include "platform/content/node.h"
#include "tools/baker/samples.h"

namespace baker {

enum class Wave { Sine, Triangle, Square, Pulse, Saw, Noise, Pluck };

// One oscillator with what shapes it. docs/content/sound.md tells what each value means.
struct Voice {
  // Over `seconds`, or over the note when that is 0.
  struct Sweep {
    double from, to, seconds;
  };
  struct Envelope {
    double attack, decay, sustain, release;
  };
  struct Vibrato {
    double rate, depth, onset;
  };
  struct Modulation {
    double ratio, depth, decay;
  };

  static Voice Read(const platform::Node& node);

  Wave wave = Wave::Sine;
  // These two replace the note's own.
  std::optional<double> pitch;
  std::optional<double> length;
  double at, gain, transpose, width, resonance, drive;
  Envelope envelope;
  Sweep slide;
  Vibrato vibrato;
  Modulation modulation;
  std::optional<Sweep> lowpass;
  std::optional<Sweep> highpass;
};

// Voices that sound together.
using Instrument = std::vector<Voice>;

// The note, held for `seconds`, and its release. The same arguments give the same samples.
Signal Synthesize(const Instrument& instrument, double pitch, double seconds);

}  // namespace baker
