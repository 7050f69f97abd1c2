/*
 * Carries pictures between SDL surfaces, whose rows run from the top down, and bitmaps, whose rows
 * run from the bottom up. `Decode` and `FromSvg` both go through `ToBitmap`, which brings any
 * format to RGBA bytes; `SavePng` takes the way back.
 */
#include "platform/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <cstring>
#include <memory>

#include "platform/base/errors.h"

namespace platform {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

// The stream reads `bytes` in place, so they must outlive it.
Stream OpenStream(std::string_view bytes) {
  Stream stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  if (!stream) throw ContentError("the picture is empty");
  return stream;
}

// In a surface 4 high, row 0 from the bottom is row 3 in memory. `pitch` may exceed the width of
// the pixels, so callers copy row by row.
void* RowFromBottom(const SDL_Surface& surface, int y) {
  return static_cast<char*>(surface.pixels) + static_cast<std::ptrdiff_t>(surface.h - 1 - y) * surface.pitch;
}

Bitmap ToBitmap(const Surface& loaded) {
  // A failed load passes through as null, so one check covers loading and conversion.
  const Surface surface(loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!surface) throw ContentError(fmt::format("cannot read the picture: {}", SDL_GetError()));
  Bitmap bitmap(surface->w, surface->h);
  for (int y = 0; y < bitmap.height; ++y) {
    std::memcpy(&bitmap.at(0, y), RowFromBottom(*surface, y), bitmap.width * sizeof(Color32));
  }
  return bitmap;
}

// Weighted by alpha, so that the colour of what is transparent does not show.
Color32 Mean(std::initializer_list<Color32> colors) {
  int r = 0, g = 0, b = 0, a = 0;
  for (const Color32 color : colors) {
    r += color.r * color.a;
    g += color.g * color.a;
    b += color.b * color.a;
    a += color.a;
  }
  if (a == 0) return {0, 0, 0, 0};
  // Adding half the divisor rounds to nearest. One opaque red pixel among four, the rest
  // transparent, keeps red at 255 and gets alpha (255 + 2) / 4 = 64.
  const auto share = [](int sum, int count) { return static_cast<std::uint8_t>((sum + count / 2) / count); };
  return {share(r, a), share(g, a), share(b, a), share(a, static_cast<int>(colors.size()))};
}

}  // namespace

Bitmap::Bitmap(int width, int height, Color32 fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill) {}

// The 0 leaves closing to the `Stream`, which lives until the whole expression is done.
Bitmap Bitmap::Decode(std::string_view bytes) { return ToBitmap(Surface(IMG_Load_RW(OpenStream(bytes).get(), 0))); }

Bitmap Bitmap::FromSvg(std::string_view text, int width, int height) {
  const Bitmap drawn = ToBitmap(Surface(IMG_LoadSizedSVG_RW(OpenStream(text).get(), width, height)));
  // The rasteriser rounds its own way, and may be a pixel off.
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    // Aligns the top rows: drawn 9 high for 10, rows 0 and 1 both take row 0; drawn 11 high, the
    // lowest row is left out.
    const int row = std::max(0, y + drawn.height - height);
    for (int x = 0; x < width; ++x) bitmap.at(x, y) = drawn.at(std::min(x, drawn.width - 1), row);
  }
  return bitmap;
}

Bitmap Bitmap::Halved() const {
  // An odd last row or column is dropped: a width of 5 gives 2.
  Bitmap half(width / 2, height / 2);
  for (int y = 0; y < half.height; ++y) {
    for (int x = 0; x < half.width; ++x) {
      half.at(x, y) = Mean({at(2 * x, 2 * y), at(2 * x + 1, 2 * y), at(2 * x, 2 * y + 1), at(2 * x + 1, 2 * y + 1)});
    }
  }
  return half;
}

void Bitmap::SavePng(const std::string& path) const {
  const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
  for (int y = 0; surface && y < height; ++y) {
    std::memcpy(RowFromBottom(*surface, y), &pixels[static_cast<std::size_t>(y) * width], width * sizeof(Color32));
  }
  if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", path, SDL_GetError()));
  }
}

}  // namespace platform
