/*
 * Decodes an animated GIF into bitmaps with display times. `DecodeGif` first lets `GifWalker` step
 * over the blocks to count the frames and find the largest area, so a file that is cut short, has
 * a single frame or exceeds the pixel limit is refused before SDL_image decodes it. The decoded
 * frames are then copied into bitmaps, bottom row first.
 */
#include "platform/render/moving_picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace platform {
namespace {

// Browsers show the frames of a GIF that asks for less than this for a tenth of a second.
constexpr int kShortestDelayMs = 20;
constexpr float kUsualDelaySeconds = 0.1f;

struct Shape {
  // Of the largest frame, or of the screen that they are drawn on when that is larger.
  std::int64_t area = 0;
  std::int64_t frames = 0;
};

// Walks the blocks of a GIF without decoding them. Empty unless the file is whole.
class GifWalker {
 public:
  explicit GifWalker(std::string_view bytes) : bytes_(bytes) {}

  std::optional<Shape> Walk() {
    if (!bytes_.starts_with("GIF87a") && !bytes_.starts_with("GIF89a")) return std::nullopt;
    position_ = 6;
    Shape shape{.area = Area()};
    SkipColorTable(Byte());
    Skip(2);  // background and aspect
    while (isWhole_) {
      switch (Byte()) {
        case 0x3B: return isWhole_ ? std::optional(shape) : std::nullopt;
        case 0x21:
          Skip(1);
          SkipSubBlocks();
          break;
        case 0x2C: {
          Skip(4);  // the place
          const std::int64_t area = Area();
          if (area == 0) return std::nullopt;
          shape.area = std::max(shape.area, area);
          SkipColorTable(Byte());
          Skip(1);  // the code size
          SkipSubBlocks();
          ++shape.frames;
          break;
        }
        default: return std::nullopt;
      }
    }
    return std::nullopt;
  }

 private:
  int Byte() {
    if (position_ >= bytes_.size()) {
      isWhole_ = false;
      return -1;
    }
    return static_cast<unsigned char>(bytes_[position_++]);
  }
  int Word() {
    const int low = Byte();
    return low | (Byte() << 8);
  }
  // Once the bytes run out, `Byte` gives -1 and the product means nothing, but `isWhole_` is false
  // by then and `Walk` returns empty.
  std::int64_t Area() {
    const std::int64_t width = Word();
    return width * Word();
  }
  void Skip(std::size_t count) {
    position_ += count;
    if (position_ > bytes_.size()) isWhole_ = false;
  }
  void SkipColorTable(int flags) {
    // The low three bits n stand for 2^(n + 1) colours of three bytes: 7 gives 3 << 8 = 768 bytes.
    if (flags >= 0 && (flags & 0x80) != 0) Skip(std::size_t{3} << ((flags & 7) + 1));
  }
  void SkipSubBlocks() {
    // A size of 0 ends the run, and so does the -1 at the end of the bytes.
    for (int size = Byte(); size > 0; size = Byte()) Skip(static_cast<std::size_t>(size));
  }

  std::string_view bytes_;
  std::size_t position_ = 0;
  bool isWhole_ = true;
};

using Animation =
    std::unique_ptr<IMG_Animation, decltype([](IMG_Animation* animation) { IMG_FreeAnimation(animation); })>;
using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

std::optional<Bitmap> ToBitmap(SDL_Surface* frame) {
  const Surface surface(SDL_ConvertSurfaceFormat(frame, SDL_PIXELFORMAT_RGBA32, 0));
  if (!surface) return std::nullopt;
  Bitmap bitmap(surface->w, surface->h);
  for (int y = 0; y < bitmap.height; ++y) {
    // Flips the picture: with 4 rows, row 0 of the bitmap comes from row 3. Rows are copied one by
    // one because `pitch` may be longer than a row's pixels.
    const auto* row =
        static_cast<const char*>(surface->pixels) + static_cast<std::ptrdiff_t>(surface->h - 1 - y) * surface->pitch;
    std::memcpy(&bitmap.at(0, y), row, bitmap.width * sizeof(Color32));
  }
  return bitmap;
}

}  // namespace

std::optional<MovingPicture> MovingPicture::DecodeGif(std::string_view bytes, std::int64_t maxPixels) {
  const std::optional<Shape> shape = GifWalker(bytes).Walk();
  // Counts every frame at the largest area: 30 frames of 100 by 100 make 300,000 pixels.
  if (!shape || shape->frames < 2 || shape->area * shape->frames > maxPixels) return std::nullopt;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  // The 1 makes SDL_image close the stream, also when decoding fails.
  const Animation animation(stream ? IMG_LoadAnimationTyped_RW(stream, 1, "GIF") : nullptr);
  if (!animation || animation->count < 2) return std::nullopt;
  MovingPicture picture;
  for (int index = 0; index < animation->count; ++index) {
    std::optional<Bitmap> bitmap = ToBitmap(animation->frames[index]);
    if (!bitmap || bitmap->width != animation->w || bitmap->height != animation->h) return std::nullopt;
    const int delay = animation->delays[index];
    // A delay of 10 ms becomes 0.1 s, while 50 ms becomes 0.05 s.
    picture.frames.push_back({std::move(*bitmap), delay < kShortestDelayMs ? kUsualDelaySeconds : delay / 1000.0f});
  }
  return picture;
}

}  // namespace platform
