#include "game/gameplay/refusal.h"

#include "framework/ui/audio/audio_assistant.h"
#include "platform/animation/tween.h"
#include "platform/scene/transform.h"

void PlayRefusal(Ref<Transform> button, float shakeSeconds) {
  // A shake that was cut short leaves the button turned, and the next would swing about that.
  tween::Kill(button);
  button->set_localRotation(FromEuler({0, 0, 0}));
  tween::ShakeRotation(button, shakeSeconds,
                       {.strength = Vector3(30), .vibrato = 5, .randomness = 40, .fadeOut = true});
  AudioAssistant::Shot("error");
}
