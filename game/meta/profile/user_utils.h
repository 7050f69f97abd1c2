#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/base/event.h"

class CurrentUser;

// Moves the profile between memory, the device's preferences and the cloud.
namespace UserUtils {

inline constexpr std::string_view kProfileKey = "currentUser";
// Keeps the text of a profile that could not be read. Later ones go under this key followed by 2, 3 and so on.
inline constexpr std::string_view kUnreadableProfileKey = "currentUser.unreadable";

// The last moment to complete a change that must not be stored in part.
inline platform::Event<> beforeWrite;

void WriteProfileOnDevice(const CurrentUser& profile);
// A fresh profile when there is none that can be read.
std::unique_ptr<CurrentUser> ReadProfileFromDevice();
void RemoveProfileFromDevice();

std::string GetGameData();
// Replaces the profile and saves it. False, with nothing changed, for a text that is no profile; `whyNot` says why.
bool SetGameData(std::string_view text, std::string* whyNot = nullptr);

}  // namespace UserUtils
