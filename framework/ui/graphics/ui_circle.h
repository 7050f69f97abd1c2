#pragma once

#include "framework/ui/graphics/sprite_graphic.h"

namespace Ondrix::UI {

// A filled circle as wide as the shorter side of the rectangle, toward the pivot's side, whose edge fades out.
class UICircle : public SpriteGraphic, public LayoutSource {
 public:
  static void Describe(Type<UICircle>& type);

  // What the fade ends in.
  static inline const Color borderColor{1, 1, 1, 0};

  // At least 3 are drawn.
  int segments = 64;
  // How far in from the edge the fade begins, in canvas units.
  float smoothBorderSize = 1;

  void GenerateMesh(VertexBuilder& builder);
  LayoutSize Measure(int /*axis*/) override { return NoRoomAsked(); }

 protected:
  void PopulateMesh(VertexBuilder& builder) override { GenerateMesh(builder); }
};

}  // namespace Ondrix::UI
