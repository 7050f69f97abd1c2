#pragma once

#include "framework/vocabulary.h"

// Says no to a purchase that the player cannot afford: the button shakes, and "error" sounds.
void PlayRefusal(Ref<Transform> button, float shakeSeconds = 0.6f);
