/*
 * Ties the showing of a space type to the component's enabled state through Space's static Show
 * and Hide, which take the selected type; killing the component destroys only the space held in
 * its own field.
 */
#include "framework/dormant/spaces/space_monitor.h"

#include "framework/dormant/spaces/space.h"
#include "platform/content/type.h"

namespace Ondrix::Spaces {

const TypeSelector::TargetAttribute SpaceMonitor::spaceTypeTarget{TypeOf<Space>()};

void SpaceMonitor::Describe(Type<SpaceMonitor>& type) {
  type.Base<Behaviour>().Field("spaceType", &SpaceMonitor::spaceType);
}

void SpaceMonitor::OnEnable() { Space::Show(spaceType.GetSelectedType()); }

void SpaceMonitor::OnDisable() { Space::Hide(spaceType.GetSelectedType()); }

void SpaceMonitor::OnKill() {
  if (space) space->Destroy();
  space = {};
  Behaviour::OnKill();
}

}  // namespace Ondrix::Spaces
