#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/render/bitmap.h"

namespace platform {

// The frames of an animated picture, all of one size, each with the time that it stays.
struct MovingPicture {
  struct Frame {
    Bitmap bitmap;
    float seconds = 0;
  };

  // An animated GIF of two frames or more. Empty for anything else, and for one whose frames hold more than
  // `maxPixels` together, which is known before anything is decoded.
  static std::optional<MovingPicture> DecodeGif(std::string_view bytes, std::int64_t maxPixels);

  int width() const { return frames.empty() ? 0 : frames.front().bitmap.width; }
  int height() const { return frames.empty() ? 0 : frames.front().bitmap.height; }

  std::vector<Frame> frames;
};

}  // namespace platform
