/*
 * Connects enabling, clip events, clicks and toggle changes to AudioAssistant::Shot, directly or,
 * for EventContentSound, through the object's ContentSound. The names are not checked here, as
 * Shot stays silent for an unknown one.
 */
#include "framework/ui/audio/sound_triggers.h"

#include "framework/ui/audio/audio_assistant.h"
#include "framework/ui/audio/content_sound.h"
#include "platform/content/type.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/toggle.h"

void ContentSoundOnEnable::Describe(Type<ContentSoundOnEnable>& type) {
  type.Base<Component>().Field("sound", &ContentSoundOnEnable::sound);
}

void ContentSoundOnEnable::OnEnable() { AudioAssistant::Shot(sound); }

void EventContentSound::Describe(Type<EventContentSound>& type) {
  type.Base<Component>().Base<ISounded>().Action("PlaySound", &EventContentSound::PlaySound);
}

void EventContentSound::Awake() { cSound_ = GetComponent<ContentSound>(); }

// Needs the global ContentSound on the same object, not the one in Ondrix, so neither the
// settings' switch nor the rest applies. The name has to match the one that GetSoundNames reports.
void EventContentSound::PlaySound() { cSound_->Play("event"); }

void EventSound::Describe(Type<EventSound>& type) { type.Base<Component>(); }

void MyEventSound::Describe(Type<MyEventSound>& type) {
  type.Base<Component>().Action("SoundPlay", &MyEventSound::SoundPlay);
}

void MyEventSound::SoundPlay(const std::string& sfx) { AudioAssistant::Shot(sfx); }

void ButtonSound::Describe(Type<ButtonSound>& type) { type.Base<Component>(); }

void ButtonSound::Start() {
  GetComponent<Button>()->onClick.Add(this, [] { AudioAssistant::Shot("UIButton"); });
}

void ToggleSound::Describe(Type<ToggleSound>& type) {
  type.Base<Component>().Field("soundClip", &ToggleSound::soundClip);
}

void ToggleSound::Start() {
  // The new value is ignored, so both directions sound alike. soundClip is read at each change, so
  // a later assignment to it counts.
  GetComponent<Toggle>()->onValueChanged.Add(this, [this](bool) { AudioAssistant::Shot(soundClip); });
}
