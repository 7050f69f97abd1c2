#pragma once

#include <vector>

#include "platform/content/node.h"

namespace baker {

// Pitches are semitones: C4 is 60, and A4, at 440 Hz, is 69.
inline constexpr double kMiddleC = 60;

struct Note {
  double start = 0;
  double length = 0;
  double pitch = kMiddleC;
  float strength = 1;
};

struct Pattern {
  std::vector<Note> notes;
  double length = 0;
};

double FrequencyOf(double pitch);
// A note's name or a frequency.
double ReadPitch(const platform::Node& node);

// Every word lasts `step`.
Pattern ReadSteps(const platform::Node& text, double step);
// The words of each bar share it evenly. Times are beats.
Pattern ReadBars(const platform::Node& text, int beatsPerBar);

}  // namespace baker
