#pragma once

#include "platform/scene/component.h"

namespace platform {

// The graphics of its object and of everything under it are neither drawn nor hit outside its rectangle.
class RectClip final : public Component {
 public:
  static void Describe(Type<RectClip>& type);

  void OnLoaded() override;
};

}  // namespace platform
