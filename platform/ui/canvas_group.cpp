/*
 * Folds the enabled groups from an object up to its nearest canvas into one effect. Alphas
 * multiply, while one false flag is enough to turn its result false.
 */
#include "platform/ui/canvas_group.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"

namespace platform {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Base<Component>()
      .Field("alpha", &CanvasGroup::alpha)
      .Field("interactable", &CanvasGroup::interactable)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

CanvasGroup::Effect CanvasGroup::EffectOn(const SceneObject& object) {
  Effect effect;
  for (Ref<Transform> level = object.transform(); level; level = level->parent()) {
    if (const Ref<CanvasGroup> group = level->GetComponent<CanvasGroup>(); group && group->enabled()) {
      // Clamped at each level before multiplying: 2 above 0.5 gives 0.5.
      effect.alpha *= Clamp01(group->alpha);
      effect.interactable &= group->interactable;
      effect.blocksRaycasts &= group->blocksRaycasts;
    }
    // Tested last, so that a group on the canvas's own object still counts.
    if (level->GetComponent<Canvas>()) break;
  }
  return effect;
}

}  // namespace platform
