/*
 * Applies one boolean to a group of scene objects: the owner's direct children if asked for, then
 * the listed targets. AllTargets walks both groups, and Action turns the value into the object's
 * activity or its button's interactability.
 */
#include "framework/ui/labels/mask_targets.h"

#include "platform/scene/scene_object.h"
#include "platform/ui/widgets/button.h"

namespace Ondrix::UI {

void MaskTargets::Describe(Type<MaskTargets>& type) {
  type.Field("allChild", &MaskTargets::allChild)
      .Field("targets", &MaskTargets::targets)
      .Field("action", &MaskTargets::action);
}

void MaskTargets::AllTargets(const Transform& owner, bool value) const {
  // By index, since a child that wakes may add others.
  for (std::size_t index = 0; allChild && index < owner.children().size(); ++index) {
    Action(owner.children()[index]->object(), value);
  }
  for (const Ref<SceneObject>& target : targets) {
    // Empty entries in the list are skipped.
    if (target) Action(*target, value);
  }
}

void MaskTargets::Action(SceneObject& target, bool value) const {
  switch (action) {
    case ComparisonAction::Deactivate: target.SetActive(value); break;
    case ComparisonAction::LockButton:
      // An object without a button is left as it is.
      if (const Ref<Button> button = target.GetComponent<Button>()) button->set_interactable(value);
      break;
  }
}

}  // namespace Ondrix::UI
