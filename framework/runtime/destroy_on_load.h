#pragma once

#include "framework/vocabulary.h"
#include "platform/scene/scene_object.h"

namespace Ondrix::Utilities {

// Marks an object that is only there for authoring.
class DestroyOnLoad : public Component {
 public:
  static void Describe(Type<DestroyOnLoad>& type) { type.Base<Component>(); }

  void Awake() override { Destroy(object()); }
};

}  // namespace Ondrix::Utilities
