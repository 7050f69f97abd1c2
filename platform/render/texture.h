#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/content/asset.h"
#include "platform/render/bitmap.h"
#include "platform/render/gpu_handle.h"

namespace platform {

// A picture to draw with. Row 0 is at v = 0. Nothing reaches the GPU before it is drawn.
class Texture : public Asset {
 public:
  enum class Format {
    Rgba,
    Alpha,   // one byte a pixel, drawn as white of that opacity
    Target,  // what a camera draws into
  };

  // The picture of the sprite of that name, on its own and repeating.
  static AssetRef<Texture> Load(const std::string& name);

  // Transparent all over.
  Texture(int width, int height, Format format = Format::Rgba);
  explicit Texture(const Bitmap& bitmap);

  int width() const { return width_; }
  int height() const { return height_; }
  Format format() const { return format_; }

  // (x, y) is where the first pixel goes. The first two are for `Rgba`, the last for `Alpha`.
  void Write(int x, int y, const Bitmap& bitmap);
  void WriteWhenDrawn(int x, int y, std::function<Bitmap()> paint);
  void Write(int x, int y, int width, int height, std::span<const std::uint8_t> rows);
  // Makes it transparent again.
  void Clear();

  bool repeats = false;
  // Its corner at uv (0, 0) is white, so triangles without a texture can join its draws.
  bool hasWhiteCorner = false;

 private:
  friend class Gpu;

  struct Pending {
    int x, y;
    std::function<Bitmap()> paint;
  };

  std::ptrdiff_t bytesPerPixel() const { return format_ == Format::Alpha ? 1 : 4; }
  std::ptrdiff_t rowBytes() const { return width_ * bytesPerPixel(); }
  // Where the pixels of that area begin, which is then marked as changed.
  std::uint8_t* Edit(Format format, int x, int y, int width, int height);
  void PaintPending();

  int width_;
  int height_;
  Format format_;
  std::vector<std::uint8_t> bytes_;  // premultiplied; empty until the first write
  std::vector<Pending> pending_;
  int changedFrom_ = 0;
  int changedTo_ = 0;
  GpuHandle texture_;
  GpuHandle depthBuffer_;
  GpuHandle frameBuffer_;
};

}  // namespace platform
