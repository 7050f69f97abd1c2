/*
 * Queues pixels for a texture and hands them over when it is drawn. Both forms of `Write` go
 * through `Add`, which checks format and place at once. `WriteWhenDrawn` queues only a painter,
 * whose size is unknown until `TakePending` runs it, so its place is checked there.
 */
#include "platform/render/texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/base/log.h"
#include "platform/render/sprite.h"

namespace platform {
namespace {

// Adding 127 rounds to the nearest value: a channel of 200 at alpha 128 gives (25600 + 127) / 255
// = 100.
std::vector<std::uint8_t> Premultiplied(const Bitmap& bitmap) {
  std::vector<std::uint8_t> bytes(bitmap.pixels.size() * 4);
  std::uint8_t* byte = bytes.data();
  for (const Color32 color : bitmap.pixels) {
    *byte++ = (color.r * color.a + 127) / 255;
    *byte++ = (color.g * color.a + 127) / 255;
    *byte++ = (color.b * color.a + 127) / 255;
    *byte++ = color.a;
  }
  return bytes;
}

// Shared edges count as covered, so an area covers another of the same place and size.
bool Covers(const auto& outer, const auto& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

}  // namespace

AssetRef<Texture> Texture::Load(const std::string& name) {
  // A texture of its own is needed to repeat: on an atlas page, uv beyond the sprite would reach
  // its neighbours.
  AssetRef<Texture> texture = LoadAsset<Sprite>(name)->MakeOwnTexture();
  texture->repeats = true;
  return texture;
}

Texture::Texture(int width, int height, Format format) : width_(width), height_(height), format_(format) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("a texture needs at least one pixel");
}

Texture::Texture(const Bitmap& bitmap) : Texture(bitmap.width, bitmap.height) { Write(0, 0, bitmap); }

void Texture::Write(int x, int y, const Bitmap& bitmap) {
  Add(Format::Rgba, {x, y, bitmap.width, bitmap.height, Premultiplied(bitmap), {}});
}

void Texture::WriteWhenDrawn(int x, int y, std::function<Bitmap()> paint) {
  // Painters bypass `Add`, so the format is checked here.
  if (format_ != Format::Rgba) throw std::invalid_argument("the pixels are not of the texture's format");
  pending_.push_back({x, y, 0, 0, {}, std::move(paint)});
}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> rows) {
  // Widened before multiplying, so a large area does not overflow `int`. Bytes beyond the count
  // are ignored.
  const std::ptrdiff_t count = static_cast<std::ptrdiff_t>(width) * height;
  if (std::ssize(rows) < count) throw std::out_of_range("too few pixels");
  Add(Format::Alpha, {x, y, width, height, {rows.begin(), rows.begin() + count}, {}});
}

void Texture::Add(Format format, Pending pending) {
  if (format != format_) throw std::invalid_argument("the pixels are not of the texture's format");
  // Checked before older writes are dropped, so a refused write leaves the queue as it was.
  CheckPlace(pending);
  // A picture rewritten before it is drawn waits only once.
  std::erase_if(pending_, [&](const Pending& older) { return !older.paint && Covers(pending, older); });
  pending_.push_back(std::move(pending));
}

void Texture::CheckPlace(const Pending& pending) const {
  if (pending.x < 0 || pending.y < 0 || pending.x + pending.width > width_ || pending.y + pending.height > height_) {
    throw std::out_of_range("the pixels do not fit into the texture");
  }
}

void Texture::TakePending(FunctionRef<void(const Pending&)> upload) {
  // The queue is emptied first: what a painter writes to this texture meanwhile waits for the next
  // call.
  for (Pending& waiting : std::exchange(pending_, {})) {
    // One at a time, so that a page of the atlas is never painted whole in memory.
    Pending pending = std::move(waiting);
    // Guarded one by one, so a painter that throws loses only its own area.
    log::Guard([&] {
      if (pending.paint) {
        const Bitmap bitmap = pending.paint();
        pending = {pending.x, pending.y, bitmap.width, bitmap.height, Premultiplied(bitmap), {}};
        CheckPlace(pending);
      }
      upload(pending);
    });
  }
}

}  // namespace platform
