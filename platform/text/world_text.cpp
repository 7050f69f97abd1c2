/*
 * Keeps a label as a list of vertices that outlives the frame. A change of text, style or colour
 * only marks it stale, and the next `Draw` rebuilds it. Place, rotation and `height` enter through
 * the matrix instead, so changing them costs no rebuild.
 */
#include "platform/text/world_text.h"

#include <utility>

#include "platform/render/camera.h"
#include "platform/scene/transform.h"

namespace platform {

void WorldText::Describe(Type<WorldText>& type) {
  DescribeText(type.Base<Renderer>());
  type.Field("color", &WorldText::color, &WorldText::set_color)
      .Field("height", &WorldText::height)
      .Field("facesCamera", &WorldText::facesCamera)
      .Field("depthTest", &WorldText::depthTest);
}

WorldText::WorldText() {
  TextStyle style;
  style.fontSize = 64;
  // `Rebuild` paints into an empty box, where wrapping would break at every chance.
  style.wrap = false;
  set_style(style);
}

void WorldText::set_color(Color color) { isStale_ |= std::exchange(color_, color) != color; }

void WorldText::Draw(DrawContext& context) {
  if (std::exchange(isStale_, false)) Rebuild();
  if (vertices_.empty()) return;

  const Quaternion rotation = (facesCamera ? context.camera().transform() : transform()).rotation();
  // At a font size of 64 and a height of 1, a unit of the style becomes 1/64 of a world unit.
  const Vector3 scale = transform().worldScale() * height / style().fontSize;
  DrawState state;
  state.texture = block_.texture().get();
  state.depthTest = depthTest;
  context.DrawQuads(vertices_, state, ComposeMatrix(transform().position(), rotation, scale));
}

void WorldText::Rebuild() {
  vertices_.clear();
  // In a box without size, alignment works around the object's position: centred text reaches half
  // its width to either side.
  for (const auto& [area, uv, color] : block_.Paint({}, color_, 1)) {
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
      vertices_.push_back({Vector3(area.min() + area.size() * corner, 0), uv.min() + uv.size() * corner, color});
    }
  }
}

}  // namespace platform
