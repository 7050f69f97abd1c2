#pragma once

#include "platform/base/color.h"
#include "platform/render/renderer.h"

namespace platform {

class Sprite;

// Draws a sprite in its object's XY plane.
class SpriteRenderer final : public Renderer {
 public:
  static void Describe(Type<SpriteRenderer>& type);

  std::optional<Bounds> bounds() const override;
  void Draw(DrawContext& context) override;

  AssetRef<Sprite> sprite;
  Color color;

 private:
  const Material& defaultMaterial() const override;
};

}  // namespace platform
