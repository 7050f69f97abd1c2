/*
 * Ties a catalogue part to its purchase record in the profile. Inital sets slot and index, derives
 * the key from them and loads the record. The setter writes back under that same key, so Inital
 * has to come first.
 */
#include "game/meta/store/character_part_info.h"

#include "game/gameplay/player/character_manager.h"
#include "game/meta/profile/current_user.h"
#include "platform/base/enums.h"
#include "platform/content/type.h"
#include "platform/data/json.h"
#include "platform/render/sprite.h"

CharacterPartInfo::Data CharacterPartInfo::Data::FromJson(const Json& json) { return {json["IsPurchased"].AsBool()}; }

Json CharacterPartInfo::Data::ToJson() const { return Json::Object().Set("IsPurchased", IsPurchased); }

void CharacterPartInfo::Describe(Type<CharacterPartInfo>& type) {
  type.Field("partTemplate", &CharacterPartInfo::partTemplate)
      .Field("icon", &CharacterPartInfo::icon)
      .Field("ability", &CharacterPartInfo::ability)
      .Field("initalPurchased", &CharacterPartInfo::initalPurchased)
      .State("cost", &CharacterPartInfo::cost)
      .State("costType", &CharacterPartInfo::costType)
      .State("IsPurchased", &CharacterPartInfo::IsPurchased, &CharacterPartInfo::set_IsPurchased);
}

void CharacterPartInfo::Inital(int index, CharacterPartType slot) {
  type = slot;
  Index = index;
  sKey = GetInfoKey();

  const std::optional<Data> stored = CurrentUser::GetDataObject<Data>(sKey);
  data_ = stored.value_or(Data());
  if (!stored) CurrentUser::SaveDataObject(sKey, data_);
  // Laid over the record after it is read, so such a part counts as purchased even where the
  // record says false.
  if (initalPurchased) data_.IsPurchased = true;
}

void CharacterPartInfo::set_IsPurchased(bool isPurchased) {
  data_.IsPurchased = isPurchased;
  CurrentUser::SaveDataObject(sKey, data_);
  if (isPurchased) CharacterManager::Instance()->SetActivePart(type, Index);
}

// Slot name and index, such as "Body3". Moving a part to another index makes it read another
// record.
std::string CharacterPartInfo::GetInfoKey() const { return EnumName(type) + std::to_string(Index); }
