/*
 * Describes the relays to the type system: both collision relays build on BaseBehaviour, the
 * trigger relay directly on Component.
 */
#include "framework/runtime/contact_events.h"

#include "platform/content/type.h"

namespace Ondrix {

void Collision2DEvent::Describe(Type<Collision2DEvent>& type) { type.Base<BaseBehaviour>(); }
void Collision3DEvent::Describe(Type<Collision3DEvent>& type) { type.Base<BaseBehaviour>(); }
void Trigger2DEvent::Describe(Type<Trigger2DEvent>& type) { type.Base<Component>(); }

}  // namespace Ondrix
