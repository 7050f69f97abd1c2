#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/audio/wav_header.h"

namespace baker {

using platform::kSampleRate;

// One channel of sound.
using Signal = std::vector<float>;
using Channels = std::vector<Signal>;

std::size_t FramesIn(double seconds);
// Lengthens `target` where it has to.
void MixInto(Signal& target, const Signal& source, std::size_t offset, double gain);

// Both lengthen the signal by their tails.
void AddEcho(Signal& signal, double seconds, double feedback, double mix);
// Gives the reflections alone. Each `side` has another room, which makes two channels sound wide.
Signal Reverberation(const Signal& signal, int side);

// Takes out what is too low to hear and would only use up the range.
void RemoveRumble(Signal& signal);
// Lays what sounds past the end over the beginning, where a loop plays it.
void WrapTail(Signal& signal, std::size_t loopFrames);
// Cuts the inaudible end of normalised channels.
void TrimTail(Channels& channels);
float PeakOf(const Channels& channels);
void Amplify(Channels& channels, float gain);

// The channels must be equally long, and within [-1, 1].
std::string EncodeWav(const Channels& channels);

}  // namespace baker
