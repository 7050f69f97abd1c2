#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "platform/base/geometry.h"
#include "platform/content/asset.h"
#include "platform/text/fonts.h"

namespace platform {

class Texture;

// One texture of glyph pictures. Nothing on it ever moves, so a mesh that holds the texture stays right.
class GlyphAtlas {
 public:
  struct Entry {
    Rect area;  // in pixels, from the glyph's origin
    Rect uv;
  };

  explicit GlyphAtlas(int side);

  int side() const { return side_; }
  const AssetRef<Texture>& texture() const { return texture_; }

  // Rasterises on first use. Empty when there is no room left.
  std::optional<Entry> Get(Glyph glyph, const GlyphLook& look);

 private:
  struct Shelf {
    int y = 0, height = 0, used = 0;
  };

  std::optional<Entry> Add(const GlyphBitmap& bitmap);
  Shelf* FindShelf(int width, int height);

  int side_;
  AssetRef<Texture> texture_;
  std::vector<Shelf> shelves_;
  std::unordered_map<std::uint64_t, Entry> entries_;
};

}  // namespace platform
