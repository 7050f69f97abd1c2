/*
 * Finds the two kinds of text component on one object and writes the same string to whichever of
 * them exist.
 */
#include "framework/ui/labels/text_targets.h"

#include "platform/scene/scene_object.h"
#include "platform/text/text.h"
#include "platform/text/world_text.h"

namespace Ondrix::UI {

TextTargets TextTargets::Of(const SceneObject& object) {
  return {object.GetComponent<Text>(), object.GetComponent<WorldText>()};
}

void TextTargets::Set(std::string_view text) const {
  if (label) label->set_text(text);
  if (textMesh) textMesh->set_text(text);
}

}  // namespace Ondrix::UI
