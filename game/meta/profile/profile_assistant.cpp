/*
 * Loads the profile into CurrentUser on Awake, and from then on saves it when a shown page carries
 * the "SAVE" tag. Two debug panel entries add items to that same profile and then raise
 * ItemCounter's refresh, so that what is on screen follows.
 */
#include "game/meta/profile/profile_assistant.h"

#include "framework/devtools/debug_panel.h"
#include "framework/ui/pages/ui_assistant.h"
#include "game/meta/profile/current_user.h"
#include "game/meta/profile/item_counter.h"
#include "game/meta/profile/user_utils.h"
#include "platform/content/type.h"

namespace {

void AddCoins() {
  for (const ItemID coin : {ItemID::coinA, ItemID::coinB, ItemID::coinC, ItemID::coinD}) {
    CurrentUser::Instance()->AddItem(coin, 500);
  }
  ItemCounter::RefreshAll();
}

void AddSomeStuff() {
  for (const ItemID id : EnumValues<ItemID>()) {
    if (id != ItemID::noads) CurrentUser::Instance()->AddItem(id, 1000);
  }
  ItemCounter::RefreshAll();
}

}  // namespace

void InitialItem::Describe(Type<InitialItem>& type) {
  type.Field("type", &InitialItem::type).Field("initialCount", &InitialItem::initialCount);
}

void ProfileAssistant::Describe(Type<ProfileAssistant>& type) {
  type.Base<Component>()
      .Field("firstStartInventory", &ProfileAssistant::firstStartInventory)
      .Action("SaveData", &ProfileAssistant::SaveData);
}

// The first entry for an id wins if the list holds it twice. An id that is not listed starts at 0.
int ProfileAssistant::InitialCount(ItemID id) const {
  const auto item = std::ranges::find(firstStartInventory, id, &InitialItem::type);
  return item == firstStartInventory.end() ? 0 : item->initialCount;
}

void ProfileAssistant::SaveData() { CurrentUser::Instance()->Save(); }

void ProfileAssistant::TryToSaveProfile(const UIAssistantPage& page) {
  if (page.HasTag("SAVE")) SaveData();
}

void ProfileAssistant::Awake() {
  using Ondrix::DebugTools::DebugPanel;
  // Comes first because SaveData and both debug actions use the instance without a check for null.
  CurrentUser::set_Instance(UserUtils::ReadProfileFromDevice());
  UIAssistant::onShowPage.Add(this, &ProfileAssistant::TryToSaveProfile);
  DebugPanel::AddDelegate("Add Coins", {this, AddCoins});
  DebugPanel::AddDelegate("Add Some Stuff", {this, AddSomeStuff});
}
