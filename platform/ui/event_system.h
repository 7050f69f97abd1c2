#pragma once

#include "platform/base/ref.h"

namespace platform {
class Component;
}

namespace platform::ui {

// The component that has the keyboard; keys press no element meanwhile. It loses the focus when it is disabled, or
// when a pointer goes down outside its object. A `FocusHandler` is told.
Ref<Component> focus();
void SetFocus(Ref<Component> component);

// The engine's step: turns this frame's input into the events of pointer_events.h.
void DispatchInput();

}  // namespace platform::ui
