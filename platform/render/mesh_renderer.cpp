/*
 * Draws a mesh at its object's place in a colour of its own; without a mesh it has no bounds and
 * draws nothing.
 */
#include "platform/render/mesh_renderer.h"

#include "platform/render/draw_context.h"
#include "platform/render/mesh.h"
#include "platform/scene/scene_object.h"

namespace platform {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
  type.Base<Renderer>().Field("mesh", &MeshRenderer::mesh).Field("color", &MeshRenderer::color);
}

std::optional<Bounds> MeshRenderer::bounds() const {
  if (!mesh) return std::nullopt;
  return mesh->bounds().Transformed(transform().localToWorld());
}

// An alpha of 0.5 is enough; 1 leaves the answer to the base class.
bool MeshRenderer::isTransparent() const { return color.a < 1 || Renderer::isTransparent(); }

void MeshRenderer::Draw(DrawContext& context) {
  if (mesh) context.DrawMesh(*mesh, transform().localToWorld(), drawnMaterial(), color);
}

}  // namespace platform
