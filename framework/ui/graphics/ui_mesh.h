#pragma once

#include "framework/ui/graphics/sprite_graphic.h"

namespace platform {
class Mesh;
}

namespace Ondrix::UI {

// A mesh stretched over the rectangle from the pivot, or fitted into it with its proportions, in the graphic's colour.
class UIMesh : public SpriteGraphic, public LayoutSource {
 public:
  static void Describe(Type<UIMesh>& type);

  AssetRef<Mesh> mesh;
  bool flipHorizontal = false;
  bool flipVertical = false;
  bool preserveAspect = true;

  void GenerateMesh(VertexBuilder& builder);
  // The size of the mesh's bounds.
  LayoutSize Measure(int axis) override;

 protected:
  // The plain rectangle without a mesh.
  void PopulateMesh(VertexBuilder& builder) override;
};

}  // namespace Ondrix::UI
