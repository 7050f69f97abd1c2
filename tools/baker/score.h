#pragma once

#include <vector>

#include "platform/content/node.h"
#include "tools/baker/notation.h"
#include "tools/baker/voice.h"

namespace baker {

// What a recipe asks for, effect or music alike. Times are seconds.
struct Score {
  struct Echo {
    double seconds = 0, feedback = 0, mix = 0;
  };
  struct Track {
    Instrument instrument;
    std::vector<Note> notes;
    double gain = 1;
    double pan = 0;
    double reverb = 0;
    Echo echo;
  };

  // `sharedInstruments` maps names to voices, as a recipe's own `instruments` do.
  static Score Read(const platform::Node& recipe, const platform::Node& sharedInstruments);

  std::vector<Track> tracks;
  bool isStereo = false;
  // 0 for a sound that ends.
  double loopSeconds = 0;
  double peak = 1;
};

// Throws `ContentError`.
Channels RenderRecipe(const platform::Node& recipe, const platform::Node& sharedInstruments);

}  // namespace baker
