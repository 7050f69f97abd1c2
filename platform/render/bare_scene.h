#pragma once

#include <vector>

#include "platform/render/bitmap.h"

// A scene of the size the game's budget allows, drawn by the least a program can do: a yardstick that the benchmark
// measures beside the game, so that its figures can be read on any machine.
namespace platform::bare_scene {

struct Counts {
  int meshes = 0;
  int triangles = 0;
};
// Of the meshes that `Play` draws.
Counts Count();

struct Result {
  std::vector<float> frameMilliseconds;
  // The last frame.
  Bitmap picture;
};
// Opens a window and a context of its own, off screen, and closes them after; the context that was current before
// is current again. Draws `warmUpFrames`, then times `frames`. Throws `std::runtime_error` when there is no context
// or GL reports an error.
Result Play(int width, int height, int warmUpFrames, int frames);

}  // namespace platform::bare_scene
