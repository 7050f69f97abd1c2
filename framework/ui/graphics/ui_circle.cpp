/*
 * Draws a circle as a fan of triangles around a centre vertex, then a ring around it that blends
 * into `borderColor`. Vertex 0 is the centre, 1 to `count` the inner ring and `count + 1` to `2 *
 * count` the outer one; the triangle indices depend on that order.
 */
#include "framework/ui/graphics/ui_circle.h"

#include <algorithm>

#include "framework/core/extensions/engine_objects.h"
#include "platform/content/type.h"
#include "platform/ui/ui_rect.h"

namespace Ondrix::UI {

void UICircle::Describe(Type<UICircle>& type) {
  type.Base<SpriteGraphic>()
      .Field("segments", &UICircle::segments)
      .Field("smoothBorderSize", &UICircle::smoothBorderSize);
}

void UICircle::GenerateMesh(VertexBuilder& builder) {
  builder.Clear();
  const int count = std::max(3, segments);
  const Rect area = uiRect().rect();
  const float radius = std::min(area.width, area.height) / 2;
  // A fade wider than the circle would turn the inner ring inside out.
  const float fade = std::clamp(smoothBorderSize, 0.0f, radius);
  const float inner = radius - fade;
  // Moves the circle along the longer side by the pivot. In a 100 by 40 area with pivot x 0, the
  // centre lies at 50 - 0.5 * 60 = 20 from the left, touching that side.
  const Vector2 centre = area.center() + (uiRect().pivot() - 0.5f) * (area.size() - Vector2(2 * radius));
  const Color32 fill = ToColor32(color());
  const Vector2 middle(0.5f);

  builder.AddVertex(Vector3(centre, 0), fill, middle);
  const auto direction = [count](int index) {
    return Extensions::ExtensionsEngine::Rotate({1, 0}, static_cast<float>(index) * 360 / static_cast<float>(count));
  };
  for (int index = 0; index < count; ++index) {
    const Vector2 way = direction(index);
    builder.AddVertex(Vector3(centre + way * inner, 0), fill, middle + way * (radius > 0 ? inner / (2 * radius) : 0));
  }
  for (int index = 1; index < count; ++index) builder.AddTriangle(0, index, index + 1);
  builder.AddTriangle(0, count, 1);
  // Without a fade the inner ring already lies at the full radius.
  if (fade == 0) return;

  const Color32 edge = ToColor32(borderColor);
  for (int index = 0; index < count; ++index) {
    const Vector2 way = direction(index);
    builder.AddVertex(Vector3(centre + way * radius, 0), edge, middle + way * 0.5f);
  }
  for (int index = 1; index < count; ++index) {
    builder.AddTriangle(index, index + 1, count + index);
    builder.AddTriangle(index + 1, count + index, count + index + 1);
  }
  // Joins the last segment to the first, which the loop's `index + 1` would miss.
  builder.AddTriangle(count, 1, 2 * count);
  builder.AddTriangle(2 * count, 1, count + 1);
}

}  // namespace Ondrix::UI
