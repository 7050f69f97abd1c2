/*
 * Collects triangles as vertices plus three indices each, and converts them to and from a flat
 * stream that shares no vertices.
 */
#include "platform/ui/vertex_builder.h"

#include <numeric>

namespace platform {

void VertexBuilder::Clear() {
  vertices.clear();
  indices.clear();
}

void VertexBuilder::AddTriangle(int a, int b, int c) {
  for (const int index : {a, b, c}) indices.push_back(static_cast<std::uint32_t>(index));
}

void VertexBuilder::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  const int first = vertexCount();
  vertices.insert(vertices.end(), {a, b, c, d});
  // The two triangles share the diagonal from `a` to `c`: four vertices, six indices.
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first + 2, first + 3, first);
}

void VertexBuilder::AddQuad(const Rect& area, Color32 color, const Rect& uv) {
  const auto corner = [&](Vector2 at) {
    return Vertex{Vector3(area.min() + area.size() * at, 0), uv.min() + uv.size() * at, color};
  };
  AddQuad(corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0}));
}

void VertexBuilder::ReadTriangles(std::vector<Vertex>& stream) const {
  stream.clear();
  // An index without a vertex throws here.
  for (const std::uint32_t index : indices) stream.push_back(vertices.at(index));
}

void VertexBuilder::SetTriangles(std::span<const Vertex> stream) {
  vertices.assign(stream.begin(), stream.end());
  indices.resize(stream.size());
  // Every vertex is used once, in order, so a quad that was read and set again has six vertices
  // instead of four.
  std::iota(indices.begin(), indices.end(), 0u);
}

}  // namespace platform
