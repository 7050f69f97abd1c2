/*
 * Packs glyph pictures into one square texture, on shelves stacked upwards from y 0. `Get` answers
 * from `entries_`, and otherwise has the glyph rasterised and `Add` place it. Space is never given
 * back; an empty answer tells the caller to start a new atlas.
 */
#include "platform/text/glyph_atlas.h"

#include <cmath>

#include "platform/render/texture.h"

namespace platform {
namespace {

// A quad shows one clear pixel around its glyph, so that edges stay smooth when it is scaled or turned.
constexpr int kBorder = 1;
constexpr int kShelfStep = 8;

// Looks that differ by less than a quarter of a pixel share a picture.
std::uint64_t KeyOf(Glyph glyph, const GlyphLook& look) {
  std::uint64_t key = glyph.index;
  const auto append = [&key](long value, int bits) { key = key << bits | static_cast<std::uint64_t>(value); };
  append(glyph.font, 8);
  append(std::lround(look.size * 4), 16);
  append(std::lround(look.stroke * 4), 16);
  // A shift from 0 up to 1 gives 0 to 4, which needs the third bit. In all the key takes 61 bits.
  append(std::lround(look.shift * 4), 3);
  append(look.isBold, 1);
  append(look.isItalic, 1);
  return key;
}

}  // namespace

GlyphAtlas::GlyphAtlas(int side)
    : side_(side), texture_(std::make_shared<Texture>(side, side, Texture::Format::Alpha)) {}

std::optional<GlyphAtlas::Entry> GlyphAtlas::Get(Glyph glyph, const GlyphLook& look) {
  const std::uint64_t key = KeyOf(glyph, look);
  if (const auto known = entries_.find(key); known != entries_.end()) return known->second;
  const std::optional<Entry> entry = Add(fonts::Rasterize(glyph, look));
  if (entry) entries_.emplace(key, *entry);
  return entry;
}

std::optional<GlyphAtlas::Entry> GlyphAtlas::Add(const GlyphBitmap& bitmap) {
  // A blank gets an empty entry and takes no space, so it succeeds even when the texture is full.
  if (bitmap.width == 0 || bitmap.height == 0) return Entry();
  const int width = bitmap.width + 2 * kBorder;
  const int height = bitmap.height + 2 * kBorder;
  Shelf* shelf = FindShelf(width, height);
  if (!shelf) return std::nullopt;

  const int x = shelf->used;
  shelf->used += width;
  texture_->Write(x + kBorder, shelf->y + kBorder, bitmap.width, bitmap.height, bitmap.coverage);

  const Vector2 size(width, height);
  // With `left` 2 and a width of 10, the area runs from 1 to 13, border included.
  const Vector2 corner(bitmap.left - kBorder, bitmap.bottom - kBorder);
  const Vector2 place(x, shelf->y);
  const auto side = static_cast<float>(side_);
  return Entry{Rect::FromCorners(corner, corner + size), Rect::FromCorners(place / side, (place + size) / side)};
}

GlyphAtlas::Shelf* GlyphAtlas::FindShelf(int width, int height) {
  // Rounds up so that similar heights share a shelf: 21 becomes 24.
  height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves_) {
    if (shelf.height == height && shelf.used + width <= side_) return &shelf;
  }
  const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
  if (y + height > side_ || width > side_) return nullptr;
  return &shelves_.emplace_back(Shelf{y, height, 0});
}

}  // namespace platform
