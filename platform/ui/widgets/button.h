#pragma once

#include "platform/content/action_list.h"
#include "platform/content/asset.h"
#include "platform/ui/pressable.h"

namespace platform {

class AudioSource;
class Sound;

// The feel that buttons and toggles share. It changes only how they are drawn, so clips and tweens keep the
// transform and the colours to themselves.
class ButtonBase : public Pressable {
 public:
  static void Describe(Type<ButtonBase>& type);

  // Plays every click sound, so that muting it silences them. Without it, the nearest source above a button does.
  static inline Ref<AudioSource> soundSource;

  // The part of its height that it loses while it is held.
  float squash = 0.12f;
  // Multiplies its graphics while `interactable` is off.
  Color disabledTint{0.68f, 0.68f, 0.72f, 1};
  AssetRef<Sound> sound;

  void OnEnable() override;
  void OnDisable() override;

 protected:
  void OnStateChanged() override;
  void PlaySound();

 private:
  Routine Spring();
  void ShowDepth();
  void ShowDimming();

  // 0 at rest and 1 when held; it swings past both.
  float depth_ = 0;
  RoutineHandle spring_;
  bool isDimmed_ = false;
};

class Button : public ButtonBase {
 public:
  static void Describe(Type<Button>& type);

  // Runs before `onClick`.
  ActionList actions;
  Event<> onClick;

  // Does what a click does, even while it is hidden or not interactable.
  void Click();

 protected:
  void OnClick() override;
};

}  // namespace platform
