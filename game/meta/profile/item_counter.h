#pragma once

#include "framework/vocabulary.h"
#include "game/meta/profile/item_id.h"

// Shows the count of one item in the text on its object.
class ItemCounter : public Component {
 public:
  static void Describe(Type<ItemCounter>& type);

  // Raised after every change of the profile, or of the language, that a screen may show.
  static inline Event<> refresh;
  static void RefreshAll() { refresh(); }

  ItemID itemID = ItemID::coinA;

  void Refresh();

  void OnEnable() override;
  void OnDisable() override;
};
