#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/base/function_ref.h"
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

  bool repeats = false;
  // Its corner at uv (0, 0) is white, so triangles without a texture can join its draws.
  bool hasWhiteCorner = false;

 private:
  friend class Gpu;

  // Pixels wait here until the texture is next drawn; then the GPU holds the only copy.
  struct Pending {
    int x, y, width, height;
    std::vector<std::uint8_t> bytes;  // premultiplied rows; empty until `paint` has run
    std::function<Bitmap()> paint;
  };

  void Add(Format format, Pending pending);
  void CheckPlace(const Pending& pending) const;
  // Paints what waits for it and hands each area to `upload`, in the order written.
  void TakePending(FunctionRef<void(const Pending&)> upload);

  int width_;
  int height_;
  Format format_;
  std::vector<Pending> pending_;
  GpuHandle texture_;
  GpuHandle depthBuffer_;
  GpuHandle frameBuffer_;
};

}  // namespace platform
