#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/render/draw_context.h"

namespace platform {

// The triangles of one graphic, in its own space. Winding does not matter. Clearing keeps the memory.
class VertexBuilder {
 public:
  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

  int vertexCount() const { return static_cast<int>(vertices.size()); }

  void Clear();
  void AddVertex(Vector3 position, Color32 color, Vector2 uv) { vertices.push_back({position, uv, color}); }
  void AddTriangle(int a, int b, int c);
  // Bottom left, top left, top right, bottom right.
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);
  void AddQuad(const Rect& area, Color32 color, const Rect& uv = {0, 0, 1, 1});

  // Three vertices for each triangle. Reading replaces what `stream` held; setting replaces the whole mesh.
  void ReadTriangles(std::vector<Vertex>& stream) const;
  void SetTriangles(std::span<const Vertex> stream);
};

}  // namespace platform
