#pragma once

#include <string>

namespace test {

// As a window manager's close button does, to each window on the display: the program is asked, and may save first.
void AskToClose(const std::string& display);

}  // namespace test
