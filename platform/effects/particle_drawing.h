#pragma once

#include <span>

#include "platform/effects/particle_system.h"

namespace platform {

struct ParticleBatch {
  std::span<const Particle> particles;
  Matrix4 toWorld;
  float scale;
  const Material& material;
};

// A particle's size is the longer side of its picture. Without a sprite it is a square of the material's texture.
void DrawBillboards(DrawContext& context, const ParticleBatch& batch, const Sprite* sprite);
void DrawTumbling(DrawContext& context, const ParticleBatch& batch, const Mesh& mesh);

}  // namespace platform
