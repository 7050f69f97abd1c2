/*
 * Switches the targets off when the mask is enabled, when it starts and, once Start has registered
 * it, on UI refreshes.
 */
#include "framework/ui/labels/object_mask.h"

#include "platform/scene/scene_object.h"

namespace Ondrix::UI {

void ObjectMask::Arg::Describe(Type<Arg>& type) { type.Field("name", &Arg::name).Field("reference", &Arg::reference); }

void ObjectMask::Describe(Type<ObjectMask>& type) {
  type.Base<BaseBehaviour>()
      .Base<MaskTargets>()
      .Field("arguments", &ObjectMask::arguments)
      .Field("expression", &ObjectMask::expression);
}

bool ObjectMask::enabled() const { return object().activeInHierarchy(); }

void ObjectMask::Refresh() {
  // Qualified, because the override above reports the object's activity instead.
  if (Component::enabled()) AllTargets(transform(), false);
}

void ObjectMask::Start() {
  Refresh();
  AddRefresh(this);
}

}  // namespace Ondrix::UI
