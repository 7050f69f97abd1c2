/*
 * Turns a recipe into a Score: an effect, whose layers become tracks, or music, which Score::Read
 * recognises by its tempo. In music the arrangement names sections, a section gives its tracks
 * lines of patterns, and Append joins these into one long Pattern per track. That work is done in
 * beats, and ReadMusic converts to seconds at the end, so swing and tempo need no care before.
 * Mistakes are reported through Fail on a node near the wrong text. The reader and its cues hold
 * references, so the nodes must outlive them.
 */
#include "tools/baker/score.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

#include "tools/baker/numbers.h"

namespace baker {
namespace {

using platform::Node;

constexpr Setting kGain{1, 0, 100};
constexpr Setting kReverb{0, 0, 2};

// A pattern or a section as it is called for, such as "verse" or "verse+2".
struct Cue {
  const Node& target;
  int transposition = 0;
};

// The word is cut at its first sign: "verse-2" gives the target "verse" and -2 semitones. A name
// that itself contains + or - can therefore not be called for.
Cue ReadCue(const std::string& word, const Node& choices, const Node& place) {
  const std::string name = word.substr(0, word.find_first_of("+-"));
  const Node* target = choices.Find(name);
  if (!target) place.Fail("unknown name '" + name + "'");
  if (name == word) return {*target};

  int semitones = 0;
  const char* end = word.data() + word.size();
  // Parsing starts behind the sign, because from_chars takes no plus. It must also reach the end
  // of the word, so "verse+2x" is refused instead of being read as 2.
  const auto [stop, error] = std::from_chars(word.data() + name.size() + 1, end, semitones);
  if (error != std::errc() || stop != end) place.Fail("'" + word + "' needs a number of semitones after its sign");
  return {*target, word[name.size()] == '-' ? -semitones : semitones};
}

std::vector<Cue> ReadCues(const Node& text, const Node& choices) {
  std::vector<Cue> cues;
  std::istringstream stream(text.AsText());
  for (std::string word; stream >> word;) cues.push_back(ReadCue(word, choices, text));
  if (cues.empty()) text.Fail("there is nothing to play");
  return cues;
}

// Notes are shifted by the length so far, which grows only afterwards: a note at beat 1 of a part
// appended to 8 beats lands on 9. The part's length counts, not its last note, so closing rests
// are kept.
void Append(Pattern& whole, const Pattern& part, int transposition) {
  for (const Note& note : part.notes) {
    whole.notes.push_back({whole.length + note.start, note.length, note.pitch + transposition, note.strength});
  }
  whole.length += part.length;
}

// The delay is written in the caller's unit, seconds for an effect and beats for a track. At tempo
// 120 a track's echo of 0.5 beats becomes 0.25 s. The fallback of 0 lies below the minimum, so it
// stands for an echo that was left out.
Score::Echo ReadEcho(const Node& node, double secondsPerUnit) {
  const auto echo = ReadNumbers(node, "echo", {{0, 0.005, 4}, {0.3, 0, 0.9}, {0.25, 0, 1}});
  return {echo[0] * secondsPerUnit, echo[1], echo[2]};
}

class ScoreReader {
 public:
  ScoreReader(const Node& recipe, const Node& sharedInstruments) : recipe_(recipe), shared_(sharedInstruments) {}

  Score ReadEffect() const {
    recipe_.AllowKeys({"voices", "instruments", "echo", "reverb", "peak", "loop"});
    Score score{.loopSeconds = ReadNumber(recipe_, "loop", {0, 0.01, 60}),
                .peak = ReadNumber(recipe_, "peak", {0.6, 0.01, 1})};
    for (const Node& layer : OneOrMany(recipe_["voices"])) {
      Score::Track& track = score.tracks.emplace_back(ReadLayer(layer));
      // Echo and reverb stand on the recipe and not on the layer, so the layers of an effect share
      // them.
      track.echo = ReadEcho(recipe_, 1);
      track.reverb = ReadNumber(recipe_, "reverb", kReverb);
    }
    return score;
  }

  Score ReadMusic() const {
    recipe_.AllowKeys(
        {"tempo", "beats", "swing", "instruments", "tracks", "patterns", "sections", "arrangement", "peak", "loop"});
    const double beatSeconds = 60 / ReadNumber(recipe_, "tempo", {120, 30, 400});
    const double swing = ReadNumber(recipe_, "swing", {0, 0, 0.5});
    // Swing lengthens the first half of every beat at the cost of the second.
    const auto secondsAt = [&](double beat) {
      // The added part is the distance to the nearest whole beat, so whole beats stay put while,
      // with swing 0.2, beat 2.5 moves to 2.6. A swing of at most 0.5 keeps time running forward
      // between them.
      return (beat + swing * std::abs(beat - std::round(beat))) * beatSeconds;
    };

    Arrangement arrangement = ReadArrangement();
    const Node* loop = recipe_.Find("loop");
    // Here `loop` is a yes or no, where an effect gives seconds, and leaving it out means yes. The
    // loop is as long as the arrangement: 32 beats at tempo 120 make 16 s.
    Score score{.isStereo = true,
                .loopSeconds = !loop || loop->AsBool() ? arrangement.beats * beatSeconds : 0,
                .peak = ReadNumber(recipe_, "peak", {0.5, 0.01, 1})};
    for (const auto& [name, node] : recipe_["tracks"].entries()) {
      Score::Track& track = score.tracks.emplace_back(ReadTrack(name, node, beatSeconds));
      // A track that no section plays gets an empty pattern from the lookup, and so no notes.
      for (const Note& note : arrangement.parts[name].notes) {
        const double start = secondsAt(note.start);
        // Both ends go through the swing, so a note still ends exactly where the next one starts.
        track.notes.push_back({start, secondsAt(note.start + note.length) - start, note.pitch, note.strength});
      }
    }
    return score;
  }

 private:
  // What each track plays, in beats.
  struct Arrangement {
    std::map<std::string, Pattern> parts;
    double beats = 0;
  };

  Instrument FindInstrument(const std::string& name, const Node& place) const {
    const Node* own = recipe_.Find("instruments");
    // A recipe's own instrument hides a shared one of the same name.
    const Node* voices = own && own->Find(name) ? own->Find(name) : shared_.Find(name);
    if (!voices) place.Fail("unknown instrument '" + name + "'");
    Instrument instrument;
    for (const Node& voice : OneOrMany(*voices)) instrument.push_back(Voice::Read(voice));
    return instrument;
  }

  Score::Track ReadLayer(Node layer) const {
    const double step = ReadNumber(layer, "step", {0.1, 0.001, 20});
    // Without `notes` the layer plays once, for the length of one step.
    Score::Track track{.notes = {{.length = step}}};
    if (const Node* notes = layer.Find("notes")) track.notes = ReadSteps(*notes, step).notes;
    // These two have been used by now and must go, since neither list of allowed keys that the
    // layer meets next contains them.
    layer.Erase("notes");
    layer.Erase("step");

    if (const Node* name = layer.Find("instrument")) {
      layer.AllowKeys({"instrument", "gain", "at"});
      track.instrument = FindInstrument(name->AsText(), *name);
      track.gain = ReadNumber(layer, "gain", kGain);
      // Added to each voice's own start, so the voices keep their distances from one another.
      for (Voice& voice : track.instrument) voice.at += ReadNumber(layer, "at", {0, 0, 20});
    } else {
      track.instrument = {Voice::Read(layer)};
    }
    return track;
  }

  Score::Track ReadTrack(const std::string& name, const Node& node, double beatSeconds) const {
    node.AllowKeys({"instrument", "gain", "pan", "reverb", "echo"});
    const Node* instrument = node.Find("instrument");
    // A track that names no instrument plays the one called like itself.
    return {.instrument = FindInstrument(instrument ? instrument->AsText() : name, node),
            .gain = ReadNumber(node, "gain", kGain),
            .pan = ReadNumber(node, "pan", {0, -1, 1}),
            .reverb = ReadNumber(node, "reverb", kReverb),
            .echo = ReadEcho(node, beatSeconds)};
  }

  Arrangement ReadArrangement() const {
    Arrangement whole;
    for (const Cue& cue : ReadCues(recipe_["arrangement"], recipe_["sections"])) {
      const Arrangement section = ReadSection(cue.target);
      for (const auto& [name, part] : section.parts) {
        Pattern& target = whole.parts[name];
        // Moves the track to the start of this section, which leaves silence for sections it sat
        // out: one that first plays after 16 beats starts at 16.
        target.length = whole.beats;
        // A short line repeats until the section is full, 4 beats four times in 16. ReadSection
        // has made sure that the division comes out even.
        const long repeats = std::lround(section.beats / part.length);
        for (long repeat = 0; repeat < repeats; ++repeat) Append(target, part, cue.transposition);
      }
      whole.beats += section.beats;
    }
    return whole;
  }

  Arrangement ReadSection(const Node& node) const {
    const int beatsPerBar = static_cast<int>(ReadNumber(recipe_, "beats", {4, 1, 16}));
    Arrangement section;
    for (const auto& [name, line] : node.entries()) {
      if (!recipe_["tracks"].Find(name)) line.Fail("unknown track '" + name + "'");
      Pattern& part = section.parts[name];
      for (const Cue& cue : ReadCues(line, recipe_["patterns"])) {
        Append(part, ReadBars(cue.target, beatsPerBar), cue.transposition);
      }
      // Lengths summed from fractions may miss a whole beat by a hair, and the remainder below is
      // compared with exactly 0.
      part.length = std::round(part.length);
      section.beats = std::max(section.beats, part.length);
    }
    // Needs a loop of its own, because the longest line, which sets the section's length, is known
    // only after the first. A line of length 0 fails as well: its remainder is not a number, and
    // so differs from 0.
    for (const auto& [name, line] : node.entries()) {
      if (std::fmod(section.beats, section.parts[name].length) != 0) {
        line.Fail("the bars of '" + name + "' do not fill its section evenly");
      }
    }
    return section;
  }

  const Node& recipe_;
  const Node& shared_;
};

}  // namespace

Score Score::Read(const Node& recipe, const Node& sharedInstruments) {
  const ScoreReader reader(recipe, sharedInstruments);
  return recipe.Find("tempo") ? reader.ReadMusic() : reader.ReadEffect();
}

}  // namespace baker
