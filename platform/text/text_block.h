#pragma once

#include <string>
#include <string_view>

#include "platform/content/asset.h"
#include "platform/content/type.h"
#include "platform/text/text_layout.h"

namespace platform {

class Texture;

struct GlyphQuad {
  Rect area;
  Rect uv;
  Color32 color;
};

// A text with its style, and the way from there to textured quads: what `Text` and `WorldText` have in common.
class TextBlock {
 public:
  const std::string& text() const { return text_; }
  const TextStyle& style() const { return style_; }
  // Both return whether anything changed.
  bool SetText(std::string_view text);
  bool SetStyle(const TextStyle& style);

  TextLayout& layout();

  // Shadows first, then outlines, then letters. With the origin on a pixel's corner, every texel meets one pixel.
  // Valid until any block paints again.
  std::span<const GlyphQuad> Paint(const Rect& box, Color color, float pixelsPerUnit);
  // What the last painted quads refer to.
  const AssetRef<Texture>& texture() const { return texture_; }

 private:
  std::string text_;
  TextStyle style_;
  TextLayout layout_;
  bool isLayoutStale_ = true;
  AssetRef<Texture> texture_;
};

// Describes the text and each part of the style as a field of a component that has both as properties.
template <class T>
void DescribeText(Type<T>& type) {
  const auto field = [&type]<class V>(std::string_view name, V TextStyle::* member) {
    type.Field(
        name, [member](T& self) { return self.style().*member; },
        [member](T& self, V value) {
          TextStyle style = self.style();
          style.*member = value;
          self.set_style(style);
        });
  };
  type.Field("text", &T::text, &T::set_text);
  field("fontSize", &TextStyle::fontSize);
  field("bold", &TextStyle::bold);
  field("italic", &TextStyle::italic);
  field("richText", &TextStyle::richText);
  field("align", &TextStyle::align);
  field("lineSpacing", &TextStyle::lineSpacing);
  field("wrap", &TextStyle::wrap);
  field("overflow", &TextStyle::overflow);
  field("bestFit", &TextStyle::bestFit);
  field("minFontSize", &TextStyle::minFontSize);
  field("outline", &TextStyle::outline);
  field("outlineColor", &TextStyle::outlineColor);
  field("shadow", &TextStyle::shadow);
  field("shadowColor", &TextStyle::shadowColor);
}

}  // namespace platform
