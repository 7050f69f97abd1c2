#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/draw_context.h"
#include "platform/render/renderer.h"
#include "platform/text/text_block.h"

namespace platform {

// A label in the world, in its object's XY plane, that reads from -Z. It aligns to the object's position.
class WorldText final : public Renderer {
 public:
  static void Describe(Type<WorldText>& type);

  WorldText();

  const std::string& text() const { return block_.text(); }
  void set_text(std::string_view text) { isStale_ |= block_.SetText(text); }
  const TextStyle& style() const { return block_.style(); }
  void set_style(const TextStyle& style) { isStale_ |= block_.SetStyle(style); }
  Color color() const { return color_; }
  void set_color(Color color);

  // The font size in world units. The style's own lengths are pixels of the glyphs' pictures.
  float height = 1;
  // Turns it to each camera that draws it.
  bool facesCamera = false;
  bool depthTest = true;

  bool isTransparent() const override { return true; }
  void Draw(DrawContext& context) override;

 private:
  void Rebuild();

  TextBlock block_;
  Color color_;
  std::vector<Vertex> vertices_;
  bool isStale_ = true;
};

}  // namespace platform
