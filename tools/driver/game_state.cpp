#include "tools/driver/game_state.h"

#include <stdexcept>

namespace driver::game {

bool isLaunched() { return true; }

std::string page() { return ""; }
bool isBusy() { return false; }
bool isPlaying() { return false; }
std::string safeSide() { return ""; }

Json Profile() { throw std::runtime_error("there is no profile"); }
void Give(int /*item*/, int /*count*/) { throw std::runtime_error("there is no profile"); }

}  // namespace driver::game
