/*
 * Reads one voice from its node, with a range and a fallback for each number. Voice::Read refuses
 * unknown keys first and then fills the fields, with helpers for wave names, cutoffs and slides.
 * The settings given to ReadNumbers stand in the order of the struct fields they fill, so the two
 * must change together.
 */
#include "tools/baker/voice.h"

#include <algorithm>
#include <array>

#include "tools/baker/notation.h"
#include "tools/baker/numbers.h"

namespace baker {
namespace {

using platform::Node;

constexpr double kLongest = 20;
constexpr Setting kSeconds{0, 0, kLongest};

Wave ReadWave(const Node& node) {
  // The position is cast to Wave, so the names must keep the order of its enumerators.
  constexpr std::array<std::string_view, 7> kNames{"sine", "triangle", "square", "pulse", "saw", "noise", "pluck"};
  const auto found = std::ranges::find(kNames, node.AsText());
  if (found == kNames.end()) {
    node.Fail("unknown wave '" + node.AsText() + "': use sine, triangle, square, pulse, saw, noise or pluck");
  }
  return static_cast<Wave>(found - kNames.begin());
}

std::optional<Voice::Sweep> ReadCutoff(const Node& node, std::string_view key) {
  if (!node.Find(key)) return std::nullopt;
  const auto sweep = ReadNumbers(node, key, {{1000, 20, 20000}, {0, 20, 20000}, kSeconds});
  // An end of 0 is the fallback and means that the cutoff stays where it starts. Taking the start
  // instead also keeps the ratio in the synthesis above 0.
  return Voice::Sweep{sweep[0], sweep[1] > 0 ? sweep[1] : sweep[0], sweep[2]};
}

Voice::Sweep ReadSlide(const Node& node) {
  constexpr Setting kSemitones{0, -96, 96};
  const auto sweep = ReadNumbers(node, "slide", {kSemitones, kSemitones, kSeconds});
  const Node* slide = node.Find("slide");
  // A lone number is where the slide ends, starting from 0: 12 climbs an octave over the note. In
  // a list the start comes first, so [12, 0, 0.1] drops an octave in 0.1 s.
  return slide && slide->isScalar() ? Voice::Sweep{0, sweep[0], 0} : Voice::Sweep{sweep[0], sweep[1], sweep[2]};
}

}  // namespace

Voice Voice::Read(const Node& node) {
  node.AllowKeys({"wave", "pitch", "length", "at", "gain", "transpose", "width", "env", "slide", "vibrato", "fm",
                  "lowpass", "highpass", "resonance", "drive"});
  Voice voice{.wave = ReadWave(node["wave"])};
  if (const Node* pitch = node.Find("pitch")) voice.pitch = ReadPitch(*pitch);
  // Read only when present, since even a fallback would replace the note's own length.
  if (node.Find("length")) voice.length = ReadNumber(node, "length", {0, 0.001, kLongest});
  voice.at = ReadNumber(node, "at", kSeconds);
  voice.gain = ReadNumber(node, "gain", {1, 0, 100});
  voice.transpose = ReadNumber(node, "transpose", {0, -96, 96});
  // The fallback depends on the wave, which must be known by now.
  voice.width = ReadNumber(node, "width", {voice.wave == Wave::Pulse ? 0.25 : 0.5, 0.02, 0.98});
  voice.resonance = ReadNumber(node, "resonance", {0.7, 0.5, 20});
  voice.drive = ReadNumber(node, "drive", {0, 0, 50});

  const auto env = ReadNumbers(node, "env", {{0.003, 0, kLongest}, kSeconds, {1, 0, 1}, {0.03, 0, kLongest}});
  voice.envelope = {env[0], env[1], env[2], env[3]};
  const auto vibrato = ReadNumbers(node, "vibrato", {{0, 0, 200}, {0, 0, 48}, kSeconds});
  voice.vibrato = {vibrato[0], vibrato[1], vibrato[2]};
  const auto fm = ReadNumbers(node, "fm", {{0, 0, 32}, {1, 0, 32}, kSeconds});
  voice.modulation = {fm[0], fm[1], fm[2]};
  voice.slide = ReadSlide(node);
  voice.lowpass = ReadCutoff(node, "lowpass");
  voice.highpass = ReadCutoff(node, "highpass");
  return voice;
}

}  // namespace baker
