/*
 * Switches a panel on or off, by way of a clip when there is one to play. `SetVisible` picks an
 * instant change, a jump to the last pose or a routine, and the last two both finish in `EndClip`.
 * `isLeaving_` carries the decision to deactivate from the start of a clip to that point.
 */
#include "framework/ui/pages/cpanel.h"

#include "framework/ui/clips/stepped_clip.h"
#include "platform/animation/clip_player.h"
#include "platform/scene/scene_object.h"

namespace SteppedClip = Ondrix::SteppedClip;

void CPanel::Describe(Type<CPanel>& type) {
  type.Base<Panel>()
      .Field("hide", &CPanel::hide)
      .Field("show", &CPanel::show)
      .State("currentClip", &CPanel::currentClip_)
      .Action("Play", &CPanel::Play)
      .Action("PlayClip", &CPanel::PlayClip);
}

void CPanel::OnLoaded() { anim_ = SteppedClip::PlayerOf(*this, {show, hide}); }

// A clip that is cut short must not leave the panel half shown for the next time.
void CPanel::OnDisable() {
  if (!currentClip_.empty() && !object().activeInHierarchy() && !object().isDoomed()) SkipToEnd();
}

void CPanel::SetVisible(bool visible, bool immediate) {
  // A second hide request does not restart the hide clip, but an immediate one cuts it short.
  // Hiding during the show clip passes, and `Play` then replaces that clip.
  if (object().activeSelf() == visible || (isLeaving_ && isPlaying() && !immediate)) return;
  isLeaving_ = false;
  if (visible) object().SetActive(true);

  const std::string& clip = visible ? show : hide;
  if (clip.empty()) {
    object().SetActive(visible);
  } else if (immediate || !object().activeInHierarchy()) {
    clipRoutine_.Stop();
    currentClip_ = clip;
    isLeaving_ = !visible;
    SkipToEnd();
  } else {
    Play(clip);
  }
}

void CPanel::Play(const std::string& clip) {
  clipRoutine_.Stop();
  clipRoutine_ = StartRoutine(PlayClipRoutine(clip));
}

void CPanel::PlayClip(const std::string& clip) {
  if (!isPlaying()) Play(clip);
}

Routine CPanel::PlayClipRoutine(std::string clip) {
  const Ref<ClipPlayer> player = SteppedClip::PlayerOf(*this, {clip});
  currentClip_ = clip;
  // The hide clip ends with an inactive panel even when it was started by name through `Play`.
  isLeaving_ |= clip == hide;
  {
    // The scope ends first, so the panel no longer counts as playing when `EndClip` deactivates
    // it.
    const Playing playing(*this);
    co_yield SteppedClip::Play(player, clip);
  }
  EndClip();
}

void CPanel::SkipToEnd() {
  SteppedClip::SkipToEnd(*anim_, currentClip_);
  EndClip();
}

void CPanel::EndClip() {
  // Emptied before `SetActive`, so that `OnDisable` finds no clip left to finish.
  currentClip_.clear();
  if (std::exchange(isLeaving_, false)) object().SetActive(false);
}
