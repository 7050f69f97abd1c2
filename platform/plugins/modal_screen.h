#pragma once

#include "platform/scene/component.h"

namespace platform {

// The base of a plug-in's screens. The game sees no key until the screen is destroyed; its own buttons still do. To
// take the pointers too, its template is an overlay canvas that a graphic fills.
class ModalScreen : public Component {
 public:
  static void Describe(Type<ModalScreen>& type);

  void Awake() override;

 protected:
  // False when it was closed already.
  bool Close();
};

}  // namespace platform
