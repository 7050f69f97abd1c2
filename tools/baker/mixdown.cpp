/*
 * Turns a recipe into finished channels: each track is rendered to one signal, the signals are
 * spread over the channels with a shared reverb, and the result is looped or trimmed and brought
 * to its peak.
 */
#include <cmath>
#include <map>

#include "tools/baker/score.h"

namespace baker {
namespace {

Signal Perform(const Score::Track& track) {
  // Music repeats few different notes, and each is synthesised once.
  std::map<std::pair<double, std::size_t>, Signal> known;
  Signal signal;
  for (const Note& note : track.notes) {
    // Strength is left out of the key because it is applied as gain while mixing. An empty signal
    // marks an entry just made.
    Signal& sound = known[{note.pitch, FramesIn(note.length)}];
    if (sound.empty()) sound = Synthesize(track.instrument, note.pitch, note.length);
    MixInto(signal, sound, FramesIn(note.start), track.gain * note.strength);
  }
  if (track.echo.seconds > 0) AddEcho(signal, track.echo.seconds, track.echo.feedback, track.echo.mix);
  return signal;
}

Channels Mix(const Score& score) {
  Channels channels(score.isStereo ? 2 : 1);
  Signal intoRoom;
  for (const Score::Track& track : score.tracks) {
    const Signal signal = Perform(track);
    // The squares of the two gains add up to 2 at every pan, so a track keeps its power as it
    // moves: 0.5 gives about 0.71 and 1.22.
    MixInto(channels.front(), signal, 0, std::sqrt(1 - track.pan));
    if (score.isStereo) MixInto(channels.back(), signal, 0, std::sqrt(1 + track.pan));
    // Gathered into one signal, so the reverb runs once per channel and not once per track.
    if (track.reverb > 0) MixInto(intoRoom, signal, 0, track.reverb);
  }
  for (int side = 0; Signal & channel : channels) {
    MixInto(channel, Reverberation(intoRoom, side++), 0, 1);
    RemoveRumble(channel);
  }
  return channels;
}

}  // namespace

Channels RenderRecipe(const platform::Node& recipe, const platform::Node& sharedInstruments) {
  const Score score = Score::Read(recipe, sharedInstruments);
  Channels channels = Mix(score);
  if (score.loopSeconds > 0) {
    // Must come before the peak is measured, since the tail adds to the start and can raise it.
    for (Signal& channel : channels) WrapTail(channel, FramesIn(score.loopSeconds));
  }

  const float peak = PeakOf(channels);
  // Also keeps the division below from being by zero.
  if (peak == 0) recipe.Fail("this recipe makes no sound");
  Amplify(channels, static_cast<float>(score.peak) / peak);
  if (score.loopSeconds == 0) TrimTail(channels);
  return channels;
}

}  // namespace baker
