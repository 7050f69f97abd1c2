/*
 * Keeps a text's layout up to date on demand and turns it into textured quads. One `Painter`, and
 * so one current atlas, serves all blocks. `TryPaint` lays down shadow, outline and letters in
 * that order, back to front, and gives up when the atlas is full; `Painter::Paint` then repeats
 * the whole text in a new one. The quads are overwritten by the next `Paint` of any block.
 */
#include "platform/text/text_block.h"

#include <algorithm>
#include <cmath>

#include "platform/text/glyph_atlas.h"

namespace platform {
namespace {

constexpr int kAtlasSide = 1024;
constexpr int kLargestAtlasSide = 4096;
// Larger glyphs are stretched.
constexpr float kLargestPixelSize = 400;
// Below this size, whole pixels would space the letters unevenly.
constexpr float kSmallPixelSize = 36;

struct Pass {
  float stroke = 0;
  Vector2 offset;
  // Empty for the letters' own colours.
  std::optional<Color> color;
};

class Painter {
 public:
  // A full atlas is left to the meshes that use it, and goes with the last of them.
  void Paint(std::span<const PlacedGlyph> glyphs, const TextStyle& style, Color color, float pixelsPerUnit) {
    // The first retry gets a new atlas of the same side, as the old one may be full of other
    // texts; after that the side doubles: 1024, 2048, 4096.
    for (int side = atlas_.side(); !TryPaint(glyphs, style, color, pixelsPerUnit) && side <= kLargestAtlasSide;) {
      atlas_ = GlyphAtlas(side);
      side *= 2;
    }
  }

  std::span<const GlyphQuad> quads() const { return quads_; }
  const AssetRef<Texture>& texture() const { return atlas_.texture(); }

 private:
  bool TryPaint(std::span<const PlacedGlyph> glyphs, const TextStyle& style, Color color, float pixelsPerUnit) {
    const auto paint = [&](const Pass& pass) {
      return std::ranges::all_of(glyphs, [&](const auto& glyph) { return AddQuad(glyph, pass, color, pixelsPerUnit); });
    };
    // Quads of a failed try point into the abandoned atlas.
    quads_.clear();
    const float stroke = std::max(style.outline, 0.0f);
    if (style.shadow != Vector2(0) && !paint({stroke, style.shadow, style.shadowColor})) return false;
    if (stroke > 0 && !paint({stroke, {}, style.outlineColor})) return false;
    return paint({});
  }

  bool AddQuad(const PlacedGlyph& glyph, const Pass& pass, Color textColor, float pixelsPerUnit) {
    const CharacterStyle& style = glyph.style;
    // At size 100 and 5 pixels a unit, 500 pixels exceed the limit, so the density drops to 4;
    // dividing by it below stretches the picture to full size.
    const float density = std::min(pixelsPerUnit, kLargestPixelSize / std::max(style.size, pass.stroke));
    const float size = std::round(style.size * density * 4) / 4;
    // True means that room did not run out, not that a quad was added.
    if (!(size >= 1)) return true;

    const float steps = size < kSmallPixelSize ? 2 : 1;
    // Small text may sit on half pixels: 10.3 becomes 10.5, drawn at 10 with a shift of 0.5.
    // Larger text goes to 10.
    const float x = std::round(glyph.origin.x * density * steps) / steps;
    const std::optional<GlyphAtlas::Entry> entry =
        atlas_.Get(glyph.glyph, {size, pass.stroke * density, x - std::floor(x), style.isBold, style.isItalic});
    if (!entry) return false;
    if (entry->area.empty()) return true;

    const Vector2 origin = Vector2(std::floor(x), std::round(glyph.origin.y * density)) + round(pass.offset * density);
    const Color letter = style.color ? style.color->WithAlpha(style.color->a * textColor.a) : textColor;
    const Color color = pass.color ? pass.color->WithAlpha(pass.color->a * letter.a) : letter;
    quads_.push_back({Rect::FromCorners((origin + entry->area.min()) / density, (origin + entry->area.max()) / density),
                      entry->uv, ToColor32(color)});
    return true;
  }

  GlyphAtlas atlas_{kAtlasSide};
  std::vector<GlyphQuad> quads_;
};

}  // namespace

bool TextBlock::SetText(std::string_view text) {
  if (text == text_) return false;
  text_ = text;
  isLayoutStale_ = true;
  return true;
}

bool TextBlock::SetStyle(const TextStyle& style) {
  if (style == style_) return false;
  style_ = style;
  isLayoutStale_ = true;
  return true;
}

TextLayout& TextBlock::layout() {
  if (isLayoutStale_) layout_.Set(text_, style_);
  isLayoutStale_ = false;
  return layout_;
}

std::span<const GlyphQuad> TextBlock::Paint(const Rect& box, Color color, float pixelsPerUnit) {
  static Painter painter;
  painter.Paint(layout().Arrange(box), style_, color, pixelsPerUnit);
  // Taken after painting, which may replace the atlas; the reference keeps this one alive.
  texture_ = painter.texture();
  return painter.quads();
}

}  // namespace platform
