#pragma once

#include "framework/ui/pages/panel.h"

namespace Ondrix {

class ContentAnimator;
class ContentSound;

// A panel of `UIManager`. It plays the clips and the sounds that its object has under these two names.
class UIPanel : public UI::Panel<UIPanel> {
 public:
  static void Describe(Type<UIPanel>& type);

  static constexpr const char* panelShow = "PanelShow";
  static constexpr const char* panelHide = "PanelHide";

  void Initialize();
  // A panel counts as visible until its hide clip has ended. `immediate` jumps to the clip's last pose.
  void SetVisible(bool visible, bool immediate);
  // Waits for a clip that is playing.
  Routine Play(bool visible);

 private:
  Ref<ContentAnimator> animator_;
  Ref<ContentSound> sound_;
  bool isInitialized_ = false;
};

}  // namespace Ondrix
