#pragma once

#include <vector>

#include "framework/core/scene_assistant.h"
#include "game/meta/profile/item_id.h"

struct UIAssistantPage;

// What the player has of an item before it was ever stored.
struct InitialItem {
  static void Describe(Type<InitialItem>& type);

  ItemID type = ItemID::coinA;
  int initialCount = 0;
};

// Reads the profile as it wakes, so it must come first in its scene. Writes it on each page tagged "SAVE", and at quit.
class ProfileAssistant : public SceneAssistant<ProfileAssistant> {
 public:
  static void Describe(Type<ProfileAssistant>& type);

  std::vector<InitialItem> firstStartInventory;

  int InitialCount(ItemID id) const;
  void SaveData();
  void TryToSaveProfile(const UIAssistantPage& page);

  void Awake() override;
  void OnQuit() override { SaveData(); }
};
