#pragma once

#include <vector>

#include "framework/ui/graphics/sprite_graphic.h"

namespace platform {
class ParticleSystem;
}

namespace Ondrix::UI {

// Draws the live particles of the particle system on its object as quads of the canvas, the particles' coordinates
// taken as fractions of the rectangle. Give the system `isDrawn: false`.
class UIParticleSystem : public SpriteGraphic {
 public:
  static void Describe(Type<UIParticleSystem>& type);

  bool clearOnEnable = true;
  Ref<ParticleSystem> pSystem;
  // A particle's corners at size 1, and their texture coordinates.
  std::vector<Vector2> quad{{-0.5f, 0.5f}, {-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}};
  std::vector<Vector2> uv{{0, 1}, {0, 0}, {1, 0}, {1, 1}};

  void GenerateMesh(VertexBuilder& builder);

  void Awake() override;
  void OnEnable() override;
  void Update() override;

 protected:
  void PopulateMesh(VertexBuilder& builder) override { GenerateMesh(builder); }
};

}  // namespace Ondrix::UI
