#pragma once

#include "framework/vocabulary.h"
#include "platform/ui/mesh_effect.h"

namespace Ondrix::UI {

// An outline made of `sides` tinted copies in a ring behind the graphic, moved as a whole by `distance`.
class UIOutline2 final : public Shadow {
 public:
  static void Describe(Type<UIOutline2>& type);

  float outlineSize = 0.1f;
  int sides = 9;

  void ModifyMesh(VertexBuilder& builder) override;
};

}  // namespace Ondrix::UI
