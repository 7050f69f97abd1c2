/*
 * Adds tinted, shifted copies of a graphic's mesh so that they draw before the mesh itself.
 * `Shadow` passes one offset to `AddCopies` and `Outline` passes a ring of them. An effect copies
 * all that the builder holds, including what earlier effects added, so stacked effects multiply
 * the vertex count.
 */
#include "platform/ui/mesh_effect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/content/type.h"
#include "platform/ui/graphic.h"

namespace platform {
namespace {

// Sizes the offset array, so no count chosen in `Outline::ModifyMesh` may exceed it.
constexpr int kMaxOutlineCopies = 16;

}  // namespace

void MeshEffect::Describe(Type<MeshEffect>& type) { type.Base<Component>(); }

void MeshEffect::MarkMeshDirty() {
  if (const Ref<Graphic> graphic = GetComponent<Graphic>()) graphic->MarkMeshDirty();
}

void Shadow::Describe(Type<Shadow>& type) {
  type.Base<MeshEffect>()
      .Field("color", &Shadow::color)
      .Field("distance", &Shadow::distance)
      .Field("useGraphicAlpha", &Shadow::useGraphicAlpha);
}

void Shadow::ModifyMesh(VertexBuilder& builder) { AddCopies(builder, {&distance, 1}); }

// The old range is tinted in place and the untouched vertices move to the end: A B becomes A' B' A
// B. The end is fixed beforehand because the stream grows in the loop.
void Shadow::ApplyShadow(std::vector<Vertex>& stream, std::size_t start, Vector2 offset) const {
  const std::size_t end = stream.size();
  for (std::size_t index = start; index < end; ++index) {
    stream.push_back(stream[index]);
    stream[index] = Shaded(stream[index], offset);
  }
}

// The untinted mesh is always the last `vertexCount` vertices, and each pass starts there. Four
// vertices and two offsets end as twelve, with the original at 8 to 11.
void Shadow::AddCopies(VertexBuilder& builder, std::span<const Vector2> offsets) const {
  const std::size_t vertexCount = builder.vertices.size(), indexCount = builder.indices.size();
  for (const Vector2& offset : offsets) {
    ApplyShadow(builder.vertices, builder.vertices.size() - vertexCount, offset);
    for (std::size_t count = 0; count < indexCount; ++count) {
      // Repeats the previous block of triangles on the newly appended vertices. The older
      // triangles now show the tinted ones and come earlier in the list.
      builder.indices.push_back(builder.indices[builder.indices.size() - indexCount] + vertexCount);
    }
  }
}

// The vertex's own colour is replaced; only its alpha can carry over. A tint alpha of 0.5 on a
// vertex alpha of 128 gives about 0.25.
Vertex Shadow::Shaded(Vertex vertex, Vector2 offset) const {
  vertex.position += Vector3(offset, 0);
  vertex.color = ToColor32(color.WithAlpha(useGraphicAlpha ? color.a * vertex.color.a / 255 : color.a));
  return vertex;
}

void Outline::Describe(Type<Outline>& type) { type.Base<Shadow>().Field("width", &Outline::width); }

Outline::Outline() {
  color = kBlack;
  distance = {};
}

void Outline::ModifyMesh(VertexBuilder& builder) {
  // A wider ring needs more copies to keep its edge round. Multiples of four cover straight edges evenly.
  const int count = width <= 2.5f ? 8 : width <= 4.5f ? 12 : kMaxOutlineCopies;
  std::array<Vector2, kMaxOutlineCopies> offsets;
  for (int index = 0; index < count; ++index) {
    const float angle = 2 * kPi * index / count;
    offsets[index] = distance + Vector2(std::cos(angle), std::sin(angle)) * width;
  }
  // Only the first `count` offsets have been filled in.
  AddCopies(builder, std::span(offsets).first(count));
}

}  // namespace platform
