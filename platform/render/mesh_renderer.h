#pragma once

#include "platform/base/color.h"
#include "platform/render/renderer.h"

namespace platform {

class Mesh;

class MeshRenderer final : public Renderer {
 public:
  static void Describe(Type<MeshRenderer>& type);

  std::optional<Bounds> bounds() const override;
  bool isTransparent() const override;
  void Draw(DrawContext& context) override;

  AssetRef<Mesh> mesh;
  // Multiplies the mesh's colours. Channels above 1 flash it; an alpha below 1 fades it.
  Color color;
};

}  // namespace platform
