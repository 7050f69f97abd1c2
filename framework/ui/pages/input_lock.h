#pragma once

#include <string>

// Narrows which `ButtonBinder`s react, as a tutorial would.
namespace Ondrix::UI::InputLock {

// Once there are pass keys, only they are admitted.
void AddPassKey(const std::string& key);
// Admits nothing, not even a pass key, until `Unlock`.
void LockEverything();
void Unlock();
bool GetAccess(const std::string& key);

}  // namespace Ondrix::UI::InputLock
