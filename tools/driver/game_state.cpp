/*
 * Reads the running game's state from its global objects for the driver, and gives access to the
 * profile. A missing page assistant or level yields an empty or false answer, whereas the profile
 * functions throw when there is no profile.
 */
#include "tools/driver/game_state.h"

#include <stdexcept>

#include "framework/core/launch/on_launch.h"
#include "framework/ui/pages/ui_assistant.h"
#include "game/gameplay/level/level_manager.h"
#include "game/gameplay/run/session_assistant.h"
#include "game/meta/profile/current_user.h"
#include "game/meta/profile/item_counter.h"
#include "platform/base/enums.h"

namespace driver::game {
namespace {

Ref<CurrentUser> RequireProfile() {
  if (!CurrentUser::Instance()) throw std::runtime_error("there is no profile");
  return CurrentUser::Instance();
}

}  // namespace

bool isLaunched() { return Ondrix::Utilities::OnLaunchAttribute::isFinished(); }

std::string page() { return UIAssistant::Instance() ? UIAssistant::Instance()->currentPageName() : ""; }
bool isBusy() { return UIAssistant::IsBusy(); }
bool isPlaying() { return LevelManager::current && LevelManager::current->canStrike(); }

std::string safeSide() {
  const Ref<LevelManager> level = LevelManager::current;
  if (!level || !SessionAssistant::Instance()->isPlaying()) return "";
  using enum ButtonController::ButtonType;
  // The level's `SafeButton` comes first; only if it has no value does `isCurrentRight` decide,
  // with true giving `Right`.
  return EnumName(level->SafeButton().value_or(level->isCurrentRight ? Right : Left));
}

Json Profile() { return Json::parse(RequireProfile()->SerializeJSON()); }

void Give(int item, int count) {
  RequireProfile()->AddItem(static_cast<ItemID>(item), count);
  // Has to follow `AddItem`, so that the refresh runs with the new count in the profile.
  ItemCounter::RefreshAll();
}

}  // namespace driver::game
