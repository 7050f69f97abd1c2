/*
 * Renders small recipes and checks the samples, notes or error messages that come out. Render
 * sends a YAML text through the whole baker with one shared instrument, and LevelAt measures how
 * strongly a single frequency sounds, so tuning and overtones are checked without stored
 * recordings. The song tests append their patterns, sections and arrangement to kSong, whose tempo
 * makes a beat last half a second.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>

#include "platform/base/errors.h"
#include "tools/baker/score.h"

namespace baker {
namespace {

const std::string kSong = R"(tempo: 120
tracks: {lead: {instrument: beep}, beep: {}}
)";

platform::Node Shared() { return platform::ParseYaml("beep: {wave: sine, env: [0.01, 0, 1, 0.3]}", "shared.yaml"); }

Channels Render(const std::string& recipe) { return RenderRecipe(platform::ParseYaml(recipe, "x.yaml"), Shared()); }

// The amplitude at one frequency, over the first half second.
double LevelAt(const Signal& signal, double frequency) {
  const std::size_t frames = FramesIn(0.5);
  std::complex<double> sum;
  for (std::size_t frame = 0; frame < frames; ++frame) {
    const double time = static_cast<double>(frame) / kSampleRate;
    // Rises from 0 to 2 and falls back to 0 within the half second, averaging 1. A steady tone 8
    // Hz away, four whole cycles off, then cancels out.
    const double window = 1 - std::cos(4 * std::numbers::pi * time);
    // `at` throws if the signal is shorter than the half second.
    sum += signal.at(frame) * window * std::polar(1.0, 2 * std::numbers::pi * frequency * time);
  }
  // A real tone splits evenly between a positive and a negative frequency, and the sum sees one of
  // them, hence the doubling.
  return 2 * std::abs(sum) / static_cast<double>(frames);
}

TEST(Baker, EveryWaveIsInTuneNormalisedAndRepeatable) {
  for (const std::string wave : {"sine", "triangle", "square", "pulse", "saw", "pluck"}) {
    const std::string recipe = "{peak: 0.8, voices: {pitch: A5, length: 1, wave: " + wave + "}}";
    const Channels sound = Render(recipe);
    EXPECT_GT(LevelAt(sound[0], 880), 0.1) << wave;
    // A5 is 880 Hz; a wave that is 8 Hz off would show up here.
    EXPECT_LT(LevelAt(sound[0], 872) + LevelAt(sound[0], 888), 0.02) << wave;
    EXPECT_NEAR(PeakOf(sound), 0.8, 1e-4) << wave;
    EXPECT_NEAR(sound[0].back(), 0, 0.005) << wave;
    // Compared sample for sample, so no state may carry over from one render to the next.
    EXPECT_EQ(sound, Render(recipe)) << wave;
  }
}

TEST(Baker, OvertonesDoNotAliasAndFiltersTakeTheirSide) {
  // Relative to the fundamental, so that the scaling to a common peak does not matter.
  const auto ratio = [](const std::string& fields, double frequency) {
    const Signal sound = Render("voices: {pitch: 3000, length: 1, " + fields + "}")[0];
    return LevelAt(sound, frequency) / LevelAt(sound, 3000);
  };
  // The thirteenth overtone would fold back to here.
  for (const std::string wave : {"saw", "square", "triangle"}) {
    EXPECT_LT(ratio("wave: " + wave, kSampleRate - 13 * 3000), 0.002) << wave;
  }
  // An unfiltered saw has its third harmonic, 9000 Hz, at a third of the fundamental. The lowpass
  // must push it far below that, and the highpass must lift it above the fundamental.
  EXPECT_LT(ratio("wave: saw, lowpass: 2000", 9000), 0.05);
  EXPECT_GT(ratio("wave: saw, highpass: 9000", 9000), 1.5);
}

TEST(Baker, AnArrangementPlacesTiesChordsRepeatsAndTranspositions) {
  const Score score = Score::Read(platform::ParseYaml(kSong + R"(
patterns: {tune: "C4 - . Bb3+F#4 | - . . .", tick: x}
sections: {verse: {lead: tune-12, beep: tick}, gap: {beep: tick}}
arrangement: verse gap verse+2)",
                                                      "x.yaml"),
                                  Shared());

  std::vector<std::array<double, 3>> notes;
  for (const Note& note : score.tracks[0].notes) notes.push_back({note.start, note.length, note.pitch});
  // Start and length in seconds, then pitch. C4 is 60, less 12 is 48, and its tie makes two beats,
  // 1 second. The chord starts at beat 3, 1.5 seconds, and is tied over the bar line. The verse
  // lasts 4 seconds and the gap 2, so the second verse starts at 6, where +2 turns 48 into 50.
  EXPECT_EQ(notes, (decltype(notes){{0, 1, 48}, {1.5, 1, 46}, {1.5, 1, 54}, {6, 1, 50}, {7.5, 1, 48}, {7.5, 1, 56}}));
  // `tick` fills one bar and repeats to fill its section: twice in each verse and once in the gap.
  EXPECT_EQ(score.tracks[1].notes.size(), 5u);
  EXPECT_EQ(score.loopSeconds, 10);
}

TEST(Baker, ALoopCarriesItsTailOverTheSeam) {
  // The only note starts at 1.5 seconds of a 2-second loop and rings on past its end.
  const Channels loop = Render(kSong + "patterns: {end: . . . C#3}\nsections: {a: {lead: end}}\narrangement: a");
  ASSERT_EQ(loop.size(), 2u);
  ASSERT_EQ(loop[0].size(), FramesIn(2));
  // The loop opens with rests, so sound this early can only be the tail.
  EXPECT_GT(PeakOf({Signal(loop[0].begin(), loop[0].begin() + 400)}), 0.4);
  EXPECT_NEAR(loop[0].front(), loop[0].back(), 0.012);
}

TEST(Baker, ABrokenRecipeNamesItsLine) {
  // `one` lasts one bar and `two` lasts two, so the last case sets three bars of `lead` against
  // two of `beep`.
  const auto song = [](const std::string& pattern, const std::string& section) {
    return kSong + "patterns: {one: C4, two: C4 | C4, p: " + pattern + "}\nsections: {a: {" + section +
           "}}\narrangement: a";
  };
  const std::pair<std::string, std::string> cases[] = {
      {"voices:\n- {wave: sine}\n- {wave: sin}", "x.yaml:3: unknown wave 'sin'"},
      {"voices:\n- {wave: sine, lenght: 1}", "x.yaml:2: "},
      {"voices:\n- {wave: sine, env: [0, 1, 7]}", "x.yaml:2: 'env' has 7"},
      {"voices:\n- {instrument: tuba}", "x.yaml:2: unknown instrument 'tuba'"},
      {"voices: {wave: sine, gain: 0}", "x.yaml:1: this recipe makes no sound"},
      {song("C4 H4", "lead: p"), "x.yaml:3: 'H4' is no note"},
      {song("C4+", "lead: p"), "x.yaml:3: '' is no note"},
      {song("C4 C4 C4", "lead: p"), "x.yaml:3: the 3 steps"},
      {song("C4", "lead: q"), "x.yaml:4: unknown name 'q'"},
      {song("C4", "lead: p+"), "x.yaml:4: 'p+' needs"},
      {song("C4", "harp: p"), "x.yaml:4: unknown track 'harp'"},
      {song("C4", "lead: one two, beep: two"), "x.yaml:4: the bars of 'beep'"},
  };
  for (const auto& [recipe, message] : cases) {
    // Only the beginning is compared, which leaves the rest of a message free to change.
    EXPECT_THAT([&] { Render(recipe); }, testing::ThrowsMessage<platform::ContentError>(testing::StartsWith(message)));
  }
}

}  // namespace
}  // namespace baker
