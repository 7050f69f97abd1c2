#pragma once

#include <string>

// The system's share sheet.
namespace platform::share {

// Offers the text to the player's other applications. Here it goes to the clipboard, and a notice says so for a
// moment, headed by the title.
void Share(const std::string& title, const std::string& text);

}  // namespace platform::share
