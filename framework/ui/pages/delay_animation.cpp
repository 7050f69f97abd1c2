/*
 * Plays a pop-up's clips while page changes are held off. `OnEnable` starts the show clip, and
 * `Hide` starts `Leave`, which waits for the hide clip before it changes the page. Both go through
 * `PlayProtected`, whose local `Protection` lasts as long as the clip.
 */
#include "framework/ui/pages/delay_animation.h"

#include "framework/ui/clips/stepped_clip.h"
#include "framework/ui/pages/ui_assistant.h"

namespace {

// Held by a pop-up's clip. The last one to end, or to be cut short, lifts the protection.
class Protection {
 public:
  Protection() {
    ++holders_;
    UIAssistant::ProtectPreviousPage = true;
  }
  Protection(const Protection&) = delete;
  Protection& operator=(const Protection&) = delete;
  ~Protection() {
    if (--holders_ == 0) UIAssistant::ProtectPreviousPage = false;
  }

 private:
  // Shared by all pop-ups. With two overlapping clips it goes 1, 2, 1, 0, and the flag drops at
  // the last step alone.
  static inline int holders_ = 0;
};

}  // namespace

void DelayAnimation::Describe(Type<DelayAnimation>& type) {
  type.Base<Component>()
      .Field("hide", &DelayAnimation::hide)
      .Field("show", &DelayAnimation::show)
      .Field("hideAfterPage", &DelayAnimation::hideAfterPage)
      .Action("Hide", &DelayAnimation::Hide);
}

void DelayAnimation::OnLoaded() { anim_ = Ondrix::SteppedClip::PlayerOf(*this, {show, hide}); }

void DelayAnimation::OnEnable() { StartRoutine(PlayProtected(show)); }

void DelayAnimation::Hide() {
  if (!UIAssistant::IsBusy()) StartRoutine(Leave());
}

Routine DelayAnimation::PlayProtected(std::string clip) {
  if (clip.empty()) co_return;
  const Protection protection;
  co_yield Ondrix::SteppedClip::Play(anim_, clip);
}

Routine DelayAnimation::Leave() {
  co_yield PlayProtected(hide);
  // The protection has ended by now. The object is deactivated last, because this routine was
  // started on it.
  UIAssistant::Instance()->ShowPage(hideAfterPage);
  object().SetActive(false);
}
