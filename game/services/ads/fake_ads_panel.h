#pragma once

#include "framework/ui/pages/ui_panel.h"

namespace platform {
class Image;
class Text;
}  // namespace platform

namespace Ondrix {
class ButtonBinder;
}

namespace Ondrix::Advertising {

// The framework's screen for trying ads out. It holds its parts and does nothing itself.
class FakeAdsPanel : public UIPanel {
 public:
  static void Describe(Type<FakeAdsPanel>& type);

  Ref<Text> message;
  Ref<Text> actionLabel;
  Ref<Text> timer;
  Ref<ButtonBinder> action;
  Ref<ButtonBinder> close;
  Ref<Image> progress;
};

}  // namespace Ondrix::Advertising
