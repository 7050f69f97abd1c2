/*
 * Connects a `TextBlock` to the canvas: the setters mark mesh and layout as stale when something
 * really changed, and the mesh is built from the block's quads.
 */
#include "platform/text/text.h"

#include "platform/ui/ui_rect.h"

namespace platform {

void Text::Describe(Type<Text>& type) { DescribeText(type.Base<Graphic>()); }

void Text::set_text(std::string_view text) {
  if (block_.SetText(text)) MarkChanged();
}

void Text::set_style(const TextStyle& style) {
  if (block_.SetStyle(style)) MarkChanged();
}

LayoutSize Text::Measure(int axis) {
  TextLayout& layout = block_.layout();
  // The height depends on the current width, so widths must be settled before axis 1 is measured.
  return {.min = 0, .preferred = axis == 0 ? layout.NaturalWidth() : layout.HeightAt(uiRect().rect().width)};
}

void Text::PopulateMesh(VertexBuilder& builder) {
  for (const GlyphQuad& quad : block_.Paint(uiRect().rect(), color(), pixelsPerCanvasUnit())) {
    builder.AddQuad(quad.area, quad.color, quad.uv);
  }
}

void Text::MarkChanged() {
  MarkMeshDirty();
  MarkLayoutDirty();
}

}  // namespace platform
