#include "tools/driver/game_state.h"

#include <stdexcept>

#include "framework/core/launch/on_launch.h"
#include "framework/ui/pages/ui_assistant.h"

namespace driver::game {

bool isLaunched() { return Ondrix::Utilities::OnLaunchAttribute::isFinished(); }

std::string page() { return UIAssistant::Instance() ? UIAssistant::Instance()->currentPageName() : ""; }
bool isBusy() { return UIAssistant::IsBusy(); }
bool isPlaying() { return false; }
std::string safeSide() { return ""; }

Json Profile() { throw std::runtime_error("there is no profile"); }
void Give(int /*item*/, int /*count*/) { throw std::runtime_error("there is no profile"); }

}  // namespace driver::game
