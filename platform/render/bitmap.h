#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/color.h"

namespace platform {

// Pixels in memory, in rows from the bottom up. Alpha is not premultiplied.
struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Color32 fill = {0, 0, 0, 0});

  // Reads the bytes of a PNG file. Throws `ContentError`, as does the next.
  static Bitmap Decode(std::string_view bytes);
  static Bitmap FromSvg(std::string_view text, int width, int height);

  Color32& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  Color32 at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

  // Half as wide and half as high; each pixel is the mean of four.
  Bitmap Halved() const;
  // Throws `std::runtime_error` when the file cannot be written.
  void SavePng(const std::string& path) const;

  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;
};

}  // namespace platform
