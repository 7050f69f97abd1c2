/*
 * Turns each particle into a rotated, coloured quad of four vertices and two triangles. Awake
 * finds the particle system that the other methods read, and Update marks the mesh dirty while
 * that system is alive, so that PopulateMesh builds the quads anew.
 */
#include "framework/ui/graphics/ui_particle_system.h"

#include <cmath>

#include "platform/content/type.h"
#include "platform/effects/particle_system.h"
#include "platform/ui/ui_rect.h"

namespace Ondrix::UI {

void UIParticleSystem::Describe(Type<UIParticleSystem>& type) {
  type.Base<SpriteGraphic>()
      .Field("clearOnEnable", &UIParticleSystem::clearOnEnable)
      .Field("quad", &UIParticleSystem::quad)
      .Field("uv", &UIParticleSystem::uv)
      .State("pSystem", &UIParticleSystem::pSystem);
}

void UIParticleSystem::Awake() { pSystem = GetComponent<ParticleSystem>(); }

void UIParticleSystem::OnEnable() {
  SpriteGraphic::OnEnable();
  if (clearOnEnable) pSystem->Clear();
}

void UIParticleSystem::Update() {
  if (pSystem && pSystem->isAlive()) MarkMeshDirty();
}

void UIParticleSystem::GenerateMesh(VertexBuilder& builder) {
  builder.Clear();
  const Vector2 size = uiRect().rect().size();
  int first = 0;
  for (const Particle& particle : pSystem->particles()) {
    // Degrees to radians: 90 becomes about 1.5708.
    const float angle = particle.rotation * 0.017453292f;
    const float cosine = std::cos(angle), sine = std::sin(angle);
    const Color32 tone = ToColor32(particle.color);
    for (std::size_t corner = 0; corner < 4; ++corner) {
      const Vector2 at = quad.at(corner);
      const Vector2 turned(at.x * cosine - at.y * sine, at.x * sine + at.y * cosine);
      // The rectangle scales last, so an unrotated particle of size 0.1 covers 20 by 10 in a 200
      // by 100 rectangle.
      const Vector2 place = (Vector2(particle.position) + turned * particle.size) * size;
      builder.AddVertex({place, particle.position.z}, tone, uv.at(corner));
    }
    builder.AddTriangle(first, first + 1, first + 2);
    builder.AddTriangle(first, first + 2, first + 3);
    // Indices count through the whole mesh, so the second particle's quad starts at 4.
    first += 4;
  }
}

}  // namespace Ondrix::UI
