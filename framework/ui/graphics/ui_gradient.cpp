/*
 * Recolours a finished UI mesh with a gradient between two colours along one axis. `ModifyMesh`
 * reads the triangles out, measures their extent, gives each vertex a colour by its place in it
 * and writes them back. A colour setter calls `Refresh` only when the value really changes.
 */
#include "framework/ui/graphics/ui_gradient.h"

#include <algorithm>

#include "platform/content/type.h"

namespace {

std::uint8_t Mix(std::uint8_t from, std::uint8_t to, float t) {
  // `to - from` is an `int`, so a falling channel works too. The fraction is dropped: halfway from
  // 0 to 255 is 127.
  return static_cast<std::uint8_t>(static_cast<float>(from) + static_cast<float>(to - from) * t);
}

Color32 Mix(Color32 from, Color32 to, float t) {
  // `Offset` can push `t` outside 0 to 1, and the channels would then leave the range of a byte.
  t = Clamp01(t);
  return {Mix(from.r, to.r, t), Mix(from.g, to.g, t), Mix(from.b, to.b, t), Mix(from.a, to.a, t)};
}

std::uint8_t Product(std::uint8_t a, std::uint8_t b) {
  // Multiplies as fractions of 255: 128 and 128 give 64.
  return static_cast<std::uint8_t>(static_cast<float>(a) / 255 * (static_cast<float>(b) / 255) * 255);
}

}  // namespace

void UIGradient::Describe(platform::Type<UIGradient>& type) {
  type.Base<MeshEffect>()
      .Field("GradientType", &UIGradient::GradientType)
      .Field("Offset", &UIGradient::Offset)
      .Field("multiple", &UIGradient::multiple)
      .Field("StartColor", &UIGradient::StartColor, &UIGradient::SetStartColor)
      .Field("EndColor", &UIGradient::EndColor, &UIGradient::SetEndColor)
      .Action("Refresh", &UIGradient::Refresh);
}

void UIGradient::SetStartColor(Color color) {
  if (std::exchange(StartColor, color) != color) Refresh();
}

void UIGradient::SetEndColor(Color color) {
  if (std::exchange(EndColor, color) != color) Refresh();
}

void UIGradient::ModifyMesh(VertexBuilder& builder) {
  if (!isActiveAndEnabled()) return;
  builder.ReadTriangles(list);
  if (list.empty()) return;

  const int axis = GradientType == Type::Vertical ? 1 : 0;
  // Starting both from the first vertex lets each later one be tested as a new highest or else a
  // new lowest.
  float lowest = list.front().position[axis], highest = lowest;
  for (const Vertex& vertex : list) {
    if (vertex.position[axis] > highest) {
      highest = vertex.position[axis];
    } else if (vertex.position[axis] < lowest) {
      lowest = vertex.position[axis];
    }
  }

  const float span = highest - lowest;
  const Color32 start = ToColor32(StartColor), end = ToColor32(EndColor);
  for (auto vertex = list.rbegin(); vertex != list.rend(); ++vertex) {
    // A graphic with no span gets the middle of the gradient.
    const float t = (span > 0 ? (vertex->position[axis] - lowest) / span : 0.5f) - Offset;
    // `StartColor` belongs to the highest position and `EndColor` to the lowest. An `Offset` of
    // 0.25 gives the highest vertex `t` 0.75, a quarter of the way to `EndColor`.
    const Color32 mixed = Mix(end, start, t);
    const Color32 own = vertex->color;
    vertex->color = multiple ? Color32{Product(mixed.r, own.r), Product(mixed.g, own.g), Product(mixed.b, own.b),
                                       Product(mixed.a, own.a)}
                             : mixed;
  }
  // Replaces the mesh: added to it, the uncoloured copy would show through a gradient that fades.
  builder.SetTriangles(list);
}
