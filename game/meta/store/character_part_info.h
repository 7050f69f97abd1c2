#pragma once

#include <string>
#include <string_view>

#include "framework/vocabulary.h"
#include "game/gameplay/player/character_part_type.h"
#include "game/meta/profile/item_id.h"
#include "platform/content/asset.h"
#include "platform/content/template.h"

namespace platform {
class Json;
class Sprite;
}  // namespace platform

// One outfit part in the catalogue.
class CharacterPartInfo {
 public:
  // What the profile keeps under `sKey`.
  struct Data {
    bool IsPurchased = false;

    static Data FromJson(const Json& json);
    Json ToJson() const;
  };

  static void Describe(Type<CharacterPartInfo>& type);

  Template partTemplate;
  AssetRef<Sprite> icon;
  // Life or combo, as its slot decides.
  float ability = 0;
  bool initalPurchased = false;

  // The catalogue sets these.
  CharacterPartType type = CharacterPartType::Body;
  int Index = 0;
  std::string sKey;
  ItemID costType = ItemID::coinA;
  int cost = 0;

  // Takes its place in the catalogue, and reads the profile. May be repeated.
  void Inital(int index, CharacterPartType slot);

  bool IsPurchased() const { return data_.IsPurchased; }
  // Buying a part also equips it.
  void set_IsPurchased(bool isPurchased);

  std::string GetInfoKey() const;
  bool IsEqual(CharacterPartType slot, int index) const { return type == slot && Index == index; }
  bool IsEqual(std::string_view key) const { return key == GetInfoKey(); }

 private:
  Data data_;
};
