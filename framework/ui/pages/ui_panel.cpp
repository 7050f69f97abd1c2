/*
 * Shows and hides a panel with the clips and sounds on its object, and falls back to an instant
 * change when it has no matching clip.
 */
#include "framework/ui/pages/ui_panel.h"

#include "framework/core/coroutines/global_coroutine.h"
#include "framework/ui/audio/content_sound.h"
#include "framework/ui/clips/content_animator.h"
#include "platform/scene/scene_object.h"

namespace Ondrix {

void UIPanel::Describe(Type<UIPanel>& type) { type.Base<Panel>(); }

void UIPanel::Initialize() {
  animator_ = GetComponent<ContentAnimator>();
  sound_ = GetComponent<ContentSound>();
  isInitialized_ = true;
}

void UIPanel::SetVisible(bool visible, bool immediate) {
  if (object().activeSelf() == visible) return;
  if (!isInitialized_) Initialize();

  const char* clip = visible ? panelShow : panelHide;
  if (!immediate && animator_ && animator_->HasClip(clip)) {
    // Run globally, since the object is still inactive when a show begins.
    Coroutines::GlobalCoroutine::Run(Play(visible));
  } else {
    if (animator_) animator_->RewindEnd(clip);
    object().SetActive(visible);
  }
  // The sound plays for immediate changes too.
  if (sound_) sound_->Play(clip);
}

// A hide requested during the show clip waits its turn and then plays in full. The panel is
// counted as playing once that wait is over.
Routine UIPanel::Play(bool visible) {
  while (isPlaying()) co_yield NextFrame();
  if (!isInitialized_) Initialize();
  const Playing playing(*this);
  if (visible) object().SetActive(true);
  if (animator_) co_yield animator_->PlayAndWait(visible ? panelShow : panelHide);
  if (!visible) object().SetActive(false);
}

}  // namespace Ondrix
