/*
 * Two controls over stored audio values: a slider that loads a number from the preferences, and a
 * button that switches music or effects through AudioAssistant. The button keeps no state of its
 * own; it asks AudioAssistant at each click and then sets its picture to match.
 */
#include "framework/ui/audio/volume_controls.h"

#include "framework/ui/audio/audio_assistant.h"
#include "framework/ui/clips/click_feedback.h"
#include "platform/content/type.h"
#include "platform/render/sprite.h"
#include "platform/system/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/slider.h"

void SliderValueFromMemory::Describe(Type<SliderValueFromMemory>& type) {
  type.Base<Component>().Field("key", &SliderValueFromMemory::key);
}

void SliderValueFromMemory::Awake() { slider_ = GetComponent<Slider>(); }

// Reading here and not in Awake lets each new showing pick up a value that has changed meanwhile.
void SliderValueFromMemory::OnEnable() { slider_->set_value(preferences::GetFloat(key)); }

void SetSoundBtn::Describe(Type<SetSoundBtn>& type) {
  type.Base<Component>()
      .Field("btnImage", &SetSoundBtn::btnImage)
      .Field("onSprite", &SetSoundBtn::onSprite)
      .Field("offSprite", &SetSoundBtn::offSprite)
      .Field("isMusic", &SetSoundBtn::isMusic)
      .State("isOn", &SetSoundBtn::isOn);
}

bool SetSoundBtn::isOn() const { return isMusic ? AudioAssistant::IsMusicOn() : !AudioAssistant::isSFXMute; }

// Both calls take "mute", hence the negation. A manager must exist, as Instance is used unchecked.
void SetSoundBtn::set_isOn(bool isOn) {
  if (isMusic) {
    AudioAssistant::Instance()->MuteMusicBtn(!isOn);
  } else {
    AudioAssistant::Instance()->MuteSFXButton(!isOn);
  }
  Show(isOn);
}

void SetSoundBtn::Start() {
  GetComponent<Button>()->onClick.Add(this, &SetSoundBtn::OnBtnClicked);
  Show(isOn());
}

void SetSoundBtn::OnBtnClicked() {
  // The switch comes before the sounds, so the click that turns the effects on is heard and the
  // one that turns them off is not.
  set_isOn(!isOn());
  Ondrix::ClickFeedback::Of(*this).Play();
  AudioAssistant::Shot("UIButton");
}

void SetSoundBtn::Show(bool isOn) { btnImage->set_sprite(isOn ? onSprite : offSprite); }
