/*
 * Reads the note language of the recipes, in which words stand for notes, chords, rests and ties,
 * and lays the notes out in time. ReadSteps and ReadBars differ in how long a word lasts; both
 * feed one PatternBuilder word by word and take the pattern from Finish. Mistakes are thrown
 * through the node that held the text, which gives the message its line.
 */
#include "tools/baker/notation.h"

#include <fmt/format.h>

#include <cctype>
#include <cmath>
#include <sstream>

namespace baker {
namespace {

using platform::Node;

constexpr double kA4 = 69;
constexpr double kA4Frequency = 440;

// A separator at the very end adds no empty part: "a|" gives just "a".
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream stream(text);
  for (std::string part; std::getline(stream, part, separator);) parts.push_back(part);
  return parts;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream stream(text);
  for (std::string word; stream >> word;) words.push_back(word);
  return words;
}

double ParseNoteName(const std::string& name, const Node& place) {
  if (name == "x") return kMiddleC;
  // A letter's index is its distance from C in semitones: D is 2, F is 5, B is 11.
  constexpr std::string_view kLetters = "C D EF G A B";
  const bool hasSign = name.size() == 3 && (name[1] == '#' || name[1] == 'b');
  const std::size_t degree = name.size() == 2 || hasSign ? kLetters.find(name[0]) : std::string_view::npos;
  // An empty name already fails the first test, so back() is not called on it.
  if (degree == std::string_view::npos || !std::isdigit(static_cast<unsigned char>(name.back()))) {
    place.Fail(fmt::format("'{}' is no note: write C4, F#3, Bb5 or x", name));
  }
  const int sign = !hasSign ? 0 : name[1] == '#' ? 1 : -1;
  // Bb3 is (3 + 1) * 12 + 11 - 1 = 58.
  return (name.back() - '0' + 1) * 12 + static_cast<int>(degree) + sign;
}

class PatternBuilder {
 public:
  explicit PatternBuilder(const Node& place) : place_(place) {}

  void Add(const std::string& word, double length) {
    if (word == "-") {
      // Lengthens every note of the latest chord. After a rest, or at the very start, there is
      // none to lengthen and the tie only lets time pass.
      for (std::size_t index = firstHeld_; index < pattern_.notes.size(); ++index)
        pattern_.notes[index].length += length;
    } else {
      firstHeld_ = pattern_.notes.size();
      if (word != ".") AddChord(word, length);
    }
    pattern_.length += length;
  }

  Pattern Finish() {
    if (pattern_.length == 0) place_.Fail("a pattern needs a note or a rest");
    // Moves the notes out, so the builder is spent afterwards.
    return std::move(pattern_);
  }

 private:
  void AddChord(std::string word, double length) {
    // The mark ends the word and counts for the whole chord: "C4+E4!" makes both notes louder.
    const float strength = word.back() == '!' ? 1.35f : word.back() == '~' ? 0.5f : 1;
    if (strength != 1) word.pop_back();
    // The added '+' keeps Split from dropping an empty last name: "C4+" becomes "C4" and "", and
    // the empty one is reported as no note.
    for (const std::string& name : Split(word + '+', '+')) {
      pattern_.notes.push_back({pattern_.length, length, ParseNoteName(name, place_), strength});
    }
  }

  // Only referred to, so the node has to outlive the builder.
  const Node& place_;
  Pattern pattern_;
  std::size_t firstHeld_ = 0;
};

}  // namespace

// Twelve semitones double the frequency: 81 gives 880.
double FrequencyOf(double pitch) { return kA4Frequency * std::exp2((pitch - kA4) / 12); }

double ReadPitch(const Node& node) {
  const std::string& text = node.AsText();
  if (std::isalpha(static_cast<unsigned char>(text[0]))) return ParseNoteName(text, node);
  // Written as a negation so that NaN is refused too.
  if (!(node.AsDouble() > 0)) node.Fail("a frequency must be above 0");
  // The inverse of FrequencyOf: 880 gives 81.
  return kA4 + 12 * std::log2(node.AsDouble() / kA4Frequency);
}

Pattern ReadSteps(const Node& text, double step) {
  PatternBuilder builder(text);
  for (const std::string& word : Words(text.AsText())) builder.Add(word, step);
  return builder.Finish();
}

Pattern ReadBars(const Node& text, int beatsPerBar) {
  // One builder serves all bars, so a tie can open a bar and hold the note before it.
  PatternBuilder builder(text);
  for (const std::string& bar : Split(text.AsText(), '|')) {
    const std::vector<std::string> words = Words(bar);
    const int count = static_cast<int>(words.size());
    // With 4 beats, 1, 2, 4 or 8 words fit, but 3 or 6 do not. An empty bar passes and takes no
    // time, as the loop below, with its division, then has nothing to run over.
    if (count > 0 && count % beatsPerBar != 0 && beatsPerBar % count != 0) {
      text.Fail(fmt::format("the {} steps of '{}' do not fit {} beats", count, fmt::join(words, " "), beatsPerBar));
    }
    for (const std::string& word : words) builder.Add(word, static_cast<double>(beatsPerBar) / count);
  }
  return builder.Finish();
}

}  // namespace baker
