#pragma once

#include "framework/dormant/spaces/type_selector.h"
#include "framework/runtime/behaviour.h"

namespace Ondrix::Spaces {

class Space;

// Shows the first space of its type while it is enabled, and hides it when it is disabled. The space outlives it.
class SpaceMonitor : public Behaviour {
 public:
  static void Describe(Type<SpaceMonitor>& type);

  // What `spaceType` may choose.
  static const TypeSelector::TargetAttribute spaceTypeTarget;

  void OnEnable() override;
  void OnDisable() override;
  // Destroys the space that it holds.
  void OnKill() override;

  TypeSelector spaceType;
  // Nothing sets it.
  Ref<Space> space;
};

}  // namespace Ondrix::Spaces
