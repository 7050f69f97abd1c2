#pragma once

#include <string>

#include "framework/ui/pages/panel.h"

namespace platform {
class ClipPlayer;
}

// A panel of `UIAssistant`. Its clips belong to the `ClipPlayer` on its object, and run in real time.
class CPanel : public Ondrix::UI::Panel<CPanel> {
 public:
  static void Describe(Type<CPanel>& type);

  // Without a clip the change is instant.
  std::string hide;
  std::string show;

  // A panel counts as visible until its hide clip has ended. `immediate` jumps to the clip's last pose.
  void SetVisible(bool visible, bool immediate);
  // Takes over from a clip that is playing. A panel that was on its way out still goes at the end.
  void Play(const std::string& clip);
  // Does nothing while a clip is playing.
  void PlayClip(const std::string& clip);
  Routine PlayClipRoutine(std::string clip);

  void OnLoaded() override;
  void OnDisable() override;

 private:
  void SkipToEnd();
  void EndClip();

  Ref<ClipPlayer> anim_;
  // Empty while the panel is at rest.
  std::string currentClip_;
  bool isLeaving_ = false;
  RoutineHandle clipRoutine_;
};
