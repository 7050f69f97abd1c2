/*
 * Switches the specially tagged parts of a body on or off by walking all the descendants of its
 * transform.
 */
#include "framework/dormant/spaces/space_monitor_object.h"

#include "framework/core/extensions/engine_objects.h"
#include "platform/content/type.h"

namespace Ondrix::Spaces {

void SpaceMonitorObject::Describe(Type<SpaceMonitorObject>& type) { type.Base<ContentManager::ContextedBehaviour>(); }

void SpaceMonitorObject::SetColorBlind(bool enabled) {
  for (const Ref<Transform>& descendant : Extensions::ExtensionsEngine::AllChild(&transform())) {
    // Untagged descendants keep whatever state they had.
    if (descendant->object().tag == colorBlindTag) descendant->object().SetActive(enabled);
  }
}

}  // namespace Ondrix::Spaces
