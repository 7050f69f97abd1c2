/*
 * Builds an outline by working out one offset per side and handing them to `AddCopies`.
 */
#include "framework/ui/widgets/ui_outline2.h"

#include <cmath>
#include <vector>

#include "platform/content/type.h"

namespace Ondrix::UI {

void UIOutline2::Describe(Type<UIOutline2>& type) {
  type.Base<Shadow>().Field("outlineSize", &UIOutline2::outlineSize).Field("sides", &UIOutline2::sides);
}

void UIOutline2::ModifyMesh(VertexBuilder& builder) {
  if (!isActiveAndEnabled()) return;
  static std::vector<Vector2> offsets;
  offsets.clear();
  for (int side = 0; side < sides; ++side) {
    // Four sides of size 0.1 give (0.1, 0), (0, 0.1), (-0.1, 0) and (0, -0.1), each shifted by
    // `distance`.
    const float angle = 2 * kPi * side / sides;
    offsets.push_back(distance + Vector2(std::cos(angle), std::sin(angle)) * outlineSize);
  }
  AddCopies(builder, offsets);
}

}  // namespace Ondrix::UI
