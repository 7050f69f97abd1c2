#pragma once

#include <string_view>

#include "framework/runtime/content/contexted_behaviour.h"
#include "platform/scene/scene_object.h"

namespace Ondrix::Spaces {

// The body that shows an item of a space, emitted from a template of the asset registry.
class SpaceMonitorObject : public ContentManager::ContextedBehaviour {
 public:
  static void Describe(Type<SpaceMonitorObject>& type);

  // Marks the parts that only a colour-blind player sees.
  static constexpr std::string_view colorBlindTag = "ColorBlind";

  // Alive: neither destroyed nor about to be.
  static bool IsLive(const Ref<SpaceMonitorObject>& body) { return body && !body->object().isDoomed(); }

  // When its item dies. It leaves its context, and is parked or destroyed.
  virtual void Destroying() { Kill(); }
  // Shows or hides every descendant tagged `colorBlindTag`.
  void SetColorBlind(bool enabled);
};

}  // namespace Ondrix::Spaces
