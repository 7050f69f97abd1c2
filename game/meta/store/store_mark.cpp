/*
 * Turns the badge on if at least one catalogue part is unowned and the player holds its cost in
 * the item that part is priced in. A balance equal to the cost is enough.
 */
#include "game/meta/store/store_mark.h"

#include <algorithm>

#include "game/gameplay/player/character_manager.h"
#include "game/meta/profile/current_user.h"
#include "platform/content/type.h"
#include "platform/scene/scene_object.h"

void StoreMark::Describe(Type<StoreMark>& type) { type.Base<Component>().Field("mark", &StoreMark::mark); }

void StoreMark::OnEnable() {
  mark->SetActive(std::ranges::any_of(CharacterManager::lCharacterPartInfo, [](const CharacterManager::Part& part) {
    return !part->IsPurchased() && CurrentUser::Instance()->Item(part->costType) >= part->cost;
  }));
}
