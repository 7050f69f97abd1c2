#pragma once

#include <string_view>

#include "framework/vocabulary.h"

namespace platform {
class Text;
class WorldText;
}  // namespace platform

namespace Ondrix::UI {

// The texts on a label's own object. Either may be absent.
struct TextTargets {
  static TextTargets Of(const SceneObject& object);

  void Set(std::string_view text) const;

  Ref<Text> label;
  Ref<WorldText> textMesh;
};

}  // namespace Ondrix::UI
