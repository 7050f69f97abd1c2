#include "platform/render/texture.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/base/log.h"
#include "platform/render/sprite.h"

namespace platform {

AssetRef<Texture> Texture::Load(const std::string& name) {
  AssetRef<Texture> texture = LoadAsset<Sprite>(name)->MakeOwnTexture();
  texture->repeats = true;
  return texture;
}

Texture::Texture(int width, int height, Format format) : width_(width), height_(height), format_(format) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("a texture needs at least one pixel");
}

Texture::Texture(const Bitmap& bitmap) : Texture(bitmap.width, bitmap.height) { Write(0, 0, bitmap); }

void Texture::Write(int x, int y, const Bitmap& bitmap) {
  std::uint8_t* const first = Edit(Format::Rgba, x, y, bitmap.width, bitmap.height);
  for (int row = 0; row < bitmap.height; ++row) {
    std::uint8_t* byte = first + row * rowBytes();
    for (int column = 0; column < bitmap.width; ++column) {
      const Color32 color = bitmap.at(column, row);
      *byte++ = (color.r * color.a + 127) / 255;
      *byte++ = (color.g * color.a + 127) / 255;
      *byte++ = (color.b * color.a + 127) / 255;
      *byte++ = color.a;
    }
  }
}

void Texture::WriteWhenDrawn(int x, int y, std::function<Bitmap()> paint) {
  pending_.push_back({x, y, std::move(paint)});
}

void Texture::Write(int x, int y, int width, int height, std::span<const std::uint8_t> rows) {
  if (std::ssize(rows) < static_cast<std::ptrdiff_t>(width) * height) throw std::out_of_range("too few pixels");
  std::uint8_t* const first = Edit(Format::Alpha, x, y, width, height);
  for (std::ptrdiff_t row = 0; row < height; ++row) {
    std::copy_n(rows.begin() + row * width, width, first + row * rowBytes());
  }
}

void Texture::Clear() {
  pending_.clear();
  if (!bytes_.empty()) std::fill_n(Edit(format_, 0, 0, width_, height_), bytes_.size(), 0);
}

std::uint8_t* Texture::Edit(Format format, int x, int y, int width, int height) {
  if (format != format_) throw std::invalid_argument("the pixels are not of the texture's format");
  if (x < 0 || y < 0 || x + width > width_ || y + height > height_) {
    throw std::out_of_range("the pixels do not fit into the texture");
  }
  bytes_.resize(height_ * rowBytes());
  changedFrom_ = changedFrom_ < changedTo_ ? std::min(changedFrom_, y) : y;
  changedTo_ = std::max(changedTo_, y + height);
  return bytes_.data() + y * rowBytes() + x * bytesPerPixel();
}

void Texture::PaintPending() {
  for (const Pending& pending : std::exchange(pending_, {})) {
    log::Guard([&] { Write(pending.x, pending.y, pending.paint()); });
  }
}

}  // namespace platform
