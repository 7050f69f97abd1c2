#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/color.h"

namespace test {

// A GIF of frames whose pixels, in rows from the top, are indices of at most four colours. Each frame stays for
// `delay` hundredths of a second.
struct Gif {
  int width = 0;
  int height = 0;
  std::vector<platform::Color32> palette;
  std::vector<std::vector<std::uint8_t>> frames;
  int delay = 10;

  // A frame of one colour, the first of `frames` being `first`, then the next colour of the palette, and so on.
  static Gif Plain(int width, int height, int frameCount, int first = 0);

  std::string Encode() const;
};

}  // namespace test
