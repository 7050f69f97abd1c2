#include "tools/driver/game_state.h"

#include <stdexcept>

#include "framework/core/launch/on_launch.h"
#include "framework/ui/pages/ui_assistant.h"
#include "game/gameplay/level/level_manager.h"
#include "game/gameplay/run/session_assistant.h"
#include "platform/base/enums.h"

namespace driver::game {

bool isLaunched() { return Ondrix::Utilities::OnLaunchAttribute::isFinished(); }

std::string page() { return UIAssistant::Instance() ? UIAssistant::Instance()->currentPageName() : ""; }
bool isBusy() { return UIAssistant::IsBusy(); }
bool isPlaying() { return LevelManager::current && LevelManager::current->canStrike(); }

std::string safeSide() {
  const Ref<LevelManager> level = LevelManager::current;
  if (!level || !SessionAssistant::Instance()->isPlaying()) return "";
  using enum ButtonController::ButtonType;
  return EnumName(level->SafeButton().value_or(level->isCurrentRight ? Right : Left));
}

Json Profile() { throw std::runtime_error("there is no profile"); }
void Give(int /*item*/, int /*count*/) { throw std::runtime_error("there is no profile"); }

}  // namespace driver::game
