#pragma once

#include <string>

#include "tools/driver/json.h"

// Everything that the driver knows of the game above the platform.
namespace driver::game {

bool isLaunched();

// The page in front; empty in the title scene.
std::string page();
// Whether a panel animates or the page history is protected.
bool isBusy();
// Whether a tap would strike now.
bool isPlaying();
// "Left" or "Right"; empty outside a run.
std::string safeSide();

// Both throw while there is no profile.
// The profile in memory, in its cloud form.
Json Profile();
void Give(int item, int count);

}  // namespace driver::game
