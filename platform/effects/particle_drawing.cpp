/*
 * Builds the geometry of a whole particle batch on the CPU and submits it in one draw call, either
 * as quads facing the camera or as turned copies of a mesh. Both functions fill the same
 * file-level buffers, so they must not run at the same time. They clear them first, which drops
 * the last batch but lets the memory be used again.
 */
#include "platform/effects/particle_drawing.h"

#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/draw_context.h"
#include "platform/render/mesh.h"
#include "platform/render/sprite.h"
#include "platform/scene/transform.h"

namespace platform {
namespace {

std::vector<Vertex> vertices;
std::vector<std::uint32_t> indices;

// A light from above the viewer's shoulder makes tumbling faces glint, whatever the scene's sun.
Color Shaded(Color color, Vector3 normal, Vector3 towardsLight) {
  // A zero normal means no shading. For unit vectors the factor runs from 0.55 to 1.05; the alpha
  // is put back so that light does not change opacity.
  const float light = normal == Vector3(0) ? 1 : 0.8f + 0.25f * glm::dot(normal, towardsLight);
  return (color * light).WithAlpha(color.a);
}

}  // namespace

void DrawBillboards(DrawContext& context, const ParticleBatch& batch, const Sprite* sprite) {
  DrawState state = DrawState::Of(batch.material);
  if (sprite) state.texture = sprite->texture().get();
  const Rect uv = sprite ? sprite->outerUv() : Rect{0, 0, 1, 1};
  // The longer side becomes 1, so a 200 by 100 sprite gives (1, 0.5) and the particle's size is
  // that of its longer side.
  const Vector2 shape = sprite ? sprite->size() / std::max(sprite->size().x, sprite->size().y) : Vector2(1);
  const Vector3 viewRight = context.camera().transform().right();
  const Vector3 viewUp = context.camera().transform().up();

  vertices.clear();
  for (const Particle& particle : batch.particles) {
    // Only the centre goes through the batch's transform; the corners are offset in world space,
    // so their size depends on the batch's scale alone.
    const Vector3 center = TransformPoint(batch.toWorld, particle.position);
    const Vector2 half = shape * (particle.size * batch.scale / 2);
    const float sine = std::sin(particle.rotation * kDegreesToRadians);
    const float cosine = std::cos(particle.rotation * kDegreesToRadians);
    // Turns the camera's axes within the view plane: at 90 degrees right becomes the view's up,
    // and up its left. Scaling after the turn keeps the sprite's proportions.
    const Vector3 right = (viewRight * cosine + viewUp * sine) * half.x;
    const Vector3 up = (viewUp * cosine - viewRight * sine) * half.y;
    const Color32 color = ToColor32(particle.color);
    // The corners go round from lower left through upper left, each with the matching corner of
    // the uv rectangle.
    vertices.push_back({center - right - up, uv.min(), color});
    vertices.push_back({center - right + up, {uv.x, uv.max().y}, color});
    vertices.push_back({center + right + up, uv.max(), color});
    vertices.push_back({center + right - up, {uv.max().x, uv.y}, color});
  }
  context.DrawQuads(vertices, state, {}, batch.material.tint());
}

void DrawTumbling(DrawContext& context, const ParticleBatch& batch, const Mesh& mesh) {
  // Turned with the camera, so the light keeps its direction relative to the viewer.
  const Vector3 towardsLight = context.camera().transform().rotation() * Normalized(Vector3(-0.4f, 0.8f, -0.5f));

  vertices.clear();
  indices.clear();
  for (const Particle& particle : batch.particles) {
    // Mesh indices count from 0, so each copy adds the number of vertices before it: in the second
    // copy of a 24-vertex mesh, index 5 becomes 29.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    const Vector3 center = TransformPoint(batch.toWorld, particle.position);
    const Quaternion turn = AngleAxis(particle.rotation, particle.axis);
    for (const MeshVertex& vertex : mesh.vertices()) {
      // The normal turns with the particle, so the brightness of a face changes as it tumbles.
      const Color color = Shaded(ToColor(vertex.color) * particle.color, turn * vertex.normal, towardsLight);
      vertices.push_back(
          {center + turn * vertex.position * (particle.size * batch.scale), vertex.uv, ToColor32(color)});
    }
    for (const std::uint32_t index : mesh.indices()) indices.push_back(first + index);
  }
  context.DrawTriangles(vertices, indices, DrawState::Of(batch.material), {}, batch.material.tint());
}

}  // namespace platform
