/*
 * Builds a canvas graphic's vertices from an asset mesh. Positions are normalised to the mesh's
 * bounds, mirrored on request, then scaled to the rectangle and shifted. PopulateMesh chooses
 * between this and the plain graphic; GenerateMesh clears the builder first, so a mesh that cannot
 * be drawn leaves nothing.
 */
#include "framework/ui/graphics/ui_mesh.h"

#include "platform/content/type.h"
#include "platform/render/mesh.h"
#include "platform/ui/ui_rect.h"

namespace Ondrix::UI {

void UIMesh::Describe(Type<UIMesh>& type) {
  type.Base<SpriteGraphic>()
      .Field("mesh", &UIMesh::mesh)
      .Field("flipHorizontal", &UIMesh::flipHorizontal)
      .Field("flipVertical", &UIMesh::flipVertical)
      .Field("preserveAspect", &UIMesh::preserveAspect);
}

LayoutSize UIMesh::Measure(int axis) { return NoRoomAsked(mesh ? mesh->bounds().size()[axis] : 0); }

void UIMesh::PopulateMesh(VertexBuilder& builder) {
  if (mesh) {
    GenerateMesh(builder);
  } else {
    Graphic::PopulateMesh(builder);
  }
}

void UIMesh::GenerateMesh(VertexBuilder& builder) {
  builder.Clear();
  if (!mesh || mesh->vertices().empty()) return;
  const Bounds& bounds = mesh->bounds();
  const Vector3 extent = bounds.size();
  // Both extents are divisors below. A mesh flat in z passes, since z is only scaled.
  if (extent.x == 0 || extent.y == 0) return;

  const Rect area = uiRect().rect();
  Vector2 size = area.size();
  Vector2 offset(0);
  if (preserveAspect) {
    // A 2 by 1 mesh in a 300 by 100 rectangle: 300 * 1 > 2 * 100, so the height limits it and the
    // size is (200, 100).
    const float aspect = extent.x / extent.y;
    // Cross-multiplied, so that an empty rectangle gives nothing rather than a division by zero.
    size = area.width * extent.y > extent.x * area.height ? Vector2(area.height * aspect, area.height)
                                                          : Vector2(area.width, area.width / aspect);
    offset = -size * uiRect().pivot();
  }

  const Color32 tone = ToColor32(color());
  // Depth has no counterpart in the rectangle, so it takes the ratio of the summed sides: (200 +
  // 100) / (2 + 1) = 100.
  const float depthScale = (size.x + size.y) / (extent.x + extent.y);
  for (const MeshVertex& vertex : mesh->vertices()) {
    Vector2 place = (Vector2(vertex.position) - Vector2(bounds.min)) / Vector2(extent);
    if (flipHorizontal) place.x = 1 - place.x;
    if (flipVertical) place.y = 1 - place.y;
    builder.AddVertex({offset + size * place, (vertex.position.z - bounds.min.z) * depthScale}, tone, vertex.uv);
  }
  const std::vector<std::uint32_t>& indices = mesh->indices();
  // An incomplete triple at the end is left out.
  for (std::size_t index = 0; index + 2 < indices.size(); index += 3) {
    builder.AddTriangle(static_cast<int>(indices[index]), static_cast<int>(indices[index + 1]),
                        static_cast<int>(indices[index + 2]));
  }
}

}  // namespace Ondrix::UI
