/*
 * Prices the catalogue's parts, restores the worn outfit and the owned dances from the profile,
 * and announces changes. Awake runs LoadParts; Start runs Load, which waits a frame, reads the
 * stored choices, waits again and announces the outfit. SetActivePart and SetDanceIndex update
 * memory first, then the stored value, then the listeners. The outfit maps a slot to a part index,
 * and being static it can be read without an instance. A table of member pointers lets the same
 * loops serve all slots.
 */
#include "game/gameplay/player/character_manager.h"

#include <algorithm>
#include <array>

#include "game/gameplay/player/player_add_part.h"
#include "game/gameplay/player/player_body.h"
#include "game/meta/profile/current_user.h"
#include "game/meta/profile/item_counter.h"
#include "platform/base/enums.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"

namespace {

using Self = CharacterManager;
using enum CharacterPartType;

// Indices 0 to 14 get the first price; index 15 is the first with the second price.
constexpr int kGroupSize = 15;
// A new player wears part 0 of each of these; the other slots may stay empty.
constexpr std::array kRequiredSlots{Body, Hair, Head, Weapon};

// The fields that make up one slot of the catalogue.
struct Shelf {
  // Pointers to members rather than values, so the table can be constant and still read what
  // content wrote into the instance.
  CharacterPartType slot;
  Self::Parts Self::* parts;
  ItemID Self::* currency;
  int Self::* firstPrice;
  int Self::* secondPrice;
};

// The rows also set the order of lCharacterPartInfo. A new slot needs a row and a larger array
// size; a slot without a row has no parts as far as GetPartInfos can tell.
constexpr std::array<Shelf, 7> kShelves{{
    {Body, &Self::lBodyPartInfo, &Self::costType_Body, &Self::cost_Body_Group_1, &Self::cost_Body_Group_2},
    {Hair, &Self::lHairPartInfo, &Self::costType_Hair, &Self::cost_Hair_Group_1, &Self::cost_Hair_Group_2},
    {Head, &Self::lHeadPartInfo, &Self::costType_Head, &Self::cost_Head_Group_1, &Self::cost_Head_Group_2},
    {HeadAccessory, &Self::lHeadAccessoryPartInfo, &Self::costType_HAccessory, &Self::cost_HAccessory_Group_1,
     &Self::cost_HAccessory_Group_2},
    {Shield, &Self::lShieldPartInfo, &Self::costType_Shield, &Self::cost_Shield_Group_1, &Self::cost_Shield_Group_2},
    {Weapon, &Self::lWeaponPartInfo, &Self::costType_Weapon, &Self::cost_Weapon_Group_1, &Self::cost_Weapon_Group_2},
    {Wing, &Self::wingPartInfo, &Self::costType_Wing, &Self::cost_Wing_Group_1, &Self::cost_Wing_Group_2},
}};

bool Fits(const Self::Part& part, CharacterPartType slot) {
  if (!part || !part->partTemplate) return false;
  // Dress fetches this component from the copied body and uses it at once, so it is demanded here.
  if (slot == Body) return static_cast<bool>(part->partTemplate->GetComponent<PlayerBody>());
  const Ref<PlayerAddPart> addOn = part->partTemplate->GetComponent<PlayerAddPart>();
  return addOn && addOn->partType == slot;
}

}  // namespace

void CharacterManager::Describe(Type<CharacterManager>& type) {
  type.Base<Component>()
      .Field("lBodyPartInfo", &Self::lBodyPartInfo)
      .Field("lHeadPartInfo", &Self::lHeadPartInfo)
      .Field("lHeadAccessoryPartInfo", &Self::lHeadAccessoryPartInfo)
      .Field("lHairPartInfo", &Self::lHairPartInfo)
      .Field("wingPartInfo", &Self::wingPartInfo)
      .Field("lWeaponPartInfo", &Self::lWeaponPartInfo)
      .Field("lShieldPartInfo", &Self::lShieldPartInfo)
      .Field("costType_Body", &Self::costType_Body)
      .Field("cost_Body_Group_1", &Self::cost_Body_Group_1)
      .Field("cost_Body_Group_2", &Self::cost_Body_Group_2)
      .Field("costType_Hair", &Self::costType_Hair)
      .Field("cost_Hair_Group_1", &Self::cost_Hair_Group_1)
      .Field("cost_Hair_Group_2", &Self::cost_Hair_Group_2)
      .Field("costType_Head", &Self::costType_Head)
      .Field("cost_Head_Group_1", &Self::cost_Head_Group_1)
      .Field("cost_Head_Group_2", &Self::cost_Head_Group_2)
      .Field("costType_HAccessory", &Self::costType_HAccessory)
      .Field("cost_HAccessory_Group_1", &Self::cost_HAccessory_Group_1)
      .Field("cost_HAccessory_Group_2", &Self::cost_HAccessory_Group_2)
      .Field("costType_Shield", &Self::costType_Shield)
      .Field("cost_Shield_Group_1", &Self::cost_Shield_Group_1)
      .Field("cost_Shield_Group_2", &Self::cost_Shield_Group_2)
      .Field("costType_Weapon", &Self::costType_Weapon)
      .Field("cost_Weapon_Group_1", &Self::cost_Weapon_Group_1)
      .Field("cost_Weapon_Group_2", &Self::cost_Weapon_Group_2)
      .Field("costType_Wing", &Self::costType_Wing)
      .Field("cost_Wing_Group_1", &Self::cost_Wing_Group_1)
      .Field("cost_Wing_Group_2", &Self::cost_Wing_Group_2)
      .Field("lDanceClips", &Self::lDanceClips)
      .Field("lDanceIcon", &Self::lDanceIcon)
      .Field("SaveKeyChraracterSetData", &Self::SaveKeyChraracterSetData)
      .Field("purchasedDanceSaveKey", &Self::purchasedDanceSaveKey)
      .Field("curDancendexSaveKey", &Self::curDancendexSaveKey)
      .State("lPurchasedDanceAniIndex", &Self::lPurchasedDanceAniIndex)
      .State("curDanceAniIndex", &Self::curDanceAniIndex)
      .State("curLife", &Self::curLife)
      .State("maxCombo", &Self::maxCombo)
      .Action("TestAllActive", &Self::TestAllActive)
      .Action("TestAllPurchaseDanceAni", &Self::TestAllPurchaseDanceAni);
}

CharacterManager::Part CharacterManager::GetCharacterInfo(CharacterPartType type, int index) const {
  const Parts& parts = GetPartInfos(type);
  return index >= 0 && index < std::ssize(parts) ? parts[index] : nullptr;
}

const CharacterManager::Parts& CharacterManager::GetPartInfos(CharacterPartType type) const {
  // Static because a reference to it is returned; a local list would be gone by then.
  static const Parts kNone;
  const auto shelf = std::ranges::find(kShelves, type, &Shelf::slot);
  return shelf == kShelves.end() ? kNone : this->*shelf->parts;
}

void CharacterManager::GetPartAbility(CharacterPartType type, int index, bool& isLife, float& ability) const {
  // Here a bad index throws std::out_of_range, whereas GetCharacterInfo answers it with null.
  ability = GetPartInfos(type).at(index)->ability;
  isLife = AddsLife(type);
}

bool CharacterManager::CheckCointainPart(CharacterPartType type, int index) {
  const auto worn = CharacterSetInfoData.find(type);
  return worn != CharacterSetInfoData.end() && worn->second == index;
}

void CharacterManager::SetActivePart(CharacterPartType type, int index) {
  if (!GetCharacterInfo(type, index)) return;

  // Memory, then storage, then the event: a listener that reads the set or the abilities finds the
  // new ones.
  AddPart(type, index);
  StoreSet();
  onChangeCurCharacter(CharacterSetInfoData);
  ItemCounter::RefreshAll();
}

void CharacterManager::AddPart(CharacterPartType type, int index) {
  // Fills an empty slot or overwrites its index, so a slot never holds two parts.
  CharacterSetInfoData[type] = index;
  SumAbilities();
}

Ref<PlayerBody> CharacterManager::Dress(const CharacterSet& set, Ref<Transform> parent) const {
  const Part body = BodyOf(set);
  if (!body) return {};

  const Ref<PlayerBody> figure = Instantiate(body->partTemplate, parent)->GetComponent<PlayerBody>();
  figure->transform().ResetLocal();
  for (const auto& [type, index] : set) {
    // An index outside the catalogue leaves its slot bare instead of failing.
    if (const Part part = GetCharacterInfo(type, index)) figure->AddPart(part->partTemplate, type);
  }
  return figure;
}

// Call it only once the outfit is loaded: without a body in the set Dress returns nothing to take
// a transform from.
Ref<Transform> CharacterManager::GetCurCharacter() const { return Dress(CharacterSetInfoData, {})->transform(); }

bool CharacterManager::IsPurchasedDanceAni(int index) const {
  return std::ranges::find(lPurchasedDanceAniIndex, index) != lPurchasedDanceAniIndex.end();
}

void CharacterManager::PurchaseDanceAni(int index) {
  // A dance already owned is neither added twice nor selected by this call.
  if (!IsDance(index) || IsPurchasedDanceAni(index)) return;

  lPurchasedDanceAniIndex.push_back(index);
  StoreDances();
  // Must follow the push_back, since SetDanceIndex refuses a dance that is not in the owned list.
  SetDanceIndex(index);
  ItemCounter::RefreshAll();
}

void CharacterManager::SetDanceIndex(int index) {
  if (!IsDance(index) || !IsPurchasedDanceAni(index)) return;

  curDanceAniIndex = index;
  CurrentUser::Instance()->SetIntValue(curDancendexSaveKey, index);
  OnChangeDanceIndex(index);
}

void CharacterManager::LoadParts() {
  // The list is static and Reload runs this again; without the clearing each part would be listed
  // twice.
  lCharacterPartInfo.clear();
  for (const Shelf& shelf : kShelves) {
    // The index starts at 0 for each slot. Parts are shared pointers, so the prices written here
    // are seen through the slot lists as well.
    for (int index = 0; const Part& part : this->*shelf.parts) {
      part->cost = this->*(index < kGroupSize ? shelf.firstPrice : shelf.secondPrice);
      part->costType = this->*shelf.currency;
      part->Inital(index++, shelf.slot);
      lCharacterPartInfo.push_back(part);
    }
  }
}

void CharacterManager::LoadOutfit() {
  // Both results are taken before they are combined; calling the loaders inside the || would skip
  // the dances whenever the outfit was new.
  const bool isNewSet = LoadSet();
  const bool areNewDances = LoadDances();
  if (isNewSet || areNewDances) CurrentUser::Instance()->Save();
}

void CharacterManager::Reload() {
  LoadParts();
  LoadOutfit();
  // Announced only after everything is read, so no listener sees the new outfit beside the old
  // dances.
  onChangeCurCharacter(CharacterSetInfoData);
  OnChangeDanceIndex(curDanceAniIndex);
}

void CharacterManager::TestAllActive() {
  for (const Part& part : lCharacterPartInfo) part->set_IsPurchased(true);
  ItemCounter::RefreshAll();
}

void CharacterManager::TestAllPurchaseDanceAni() {
  for (int index = 0; IsDance(index); ++index) {
    // Skipping owned dances keeps the list free of duplicates.
    if (!IsPurchasedDanceAni(index)) lPurchasedDanceAniIndex.push_back(index);
  }
  StoreDances();
  ItemCounter::RefreshAll();
}

void CharacterManager::OnLoaded() {
  // LoadSet falls back on index 0 in these slots, which would name no part if one were empty.
  for (const CharacterPartType slot : kRequiredSlots) {
    if (GetPartInfos(slot).empty()) throw ContentError("the catalogue needs a part for the slot " + EnumName(slot));
  }
  for (const Shelf& shelf : kShelves) {
    // LoadParts and Dress use parts and their templates without testing them, so a bad entry is
    // refused here.
    if (!std::ranges::all_of(this->*shelf.parts, [&](const Part& part) { return Fits(part, shelf.slot); })) {
      throw ContentError("a part of the slot " + EnumName(shelf.slot) + " has no partTemplate made for that slot");
    }
  }
  // Clip and icon are read with the same index, so the lists must match in length; at least one
  // dance is needed because the index starts at 0.
  if (lDanceClips.empty() || lDanceClips.size() != lDanceIcon.size()) {
    throw ContentError("the catalogue needs at least one dance, and one icon for each");
  }
}

Routine CharacterManager::Load() {
  co_yield NextFrame();
  LoadOutfit();
  co_yield NextFrame();
  onChangeCurCharacter(CharacterSetInfoData);
  // Set last: whoever waits for it finds outfit and dances loaded, and a container that starts
  // later dresses itself instead of waiting for the event.
  IsInitalized = true;
}

bool CharacterManager::LoadSet() {
  const auto hasBody = [this](const CharacterSet& set) { return BodyOf(set) != nullptr; };
  // The check asks for a body that the catalogue has; when no set comes back, the default below
  // takes its place.
  const auto stored = CurrentUser::GetDataObject<CharacterSet>(SaveKeyChraracterSetData, hasBody);
  CharacterSetInfoData = stored.value_or(CharacterSet());
  if (!stored) {
    for (const CharacterPartType slot : kRequiredSlots) CharacterSetInfoData[slot] = 0;
    StoreSet();
  }
  // Runs on both paths, so the totals fit a stored outfit as well as the default one.
  SumAbilities();
  return !stored;
}

bool CharacterManager::LoadDances() {
  const auto stored = CurrentUser::GetDataObject<std::vector<int>>(purchasedDanceSaveKey);
  // The fallback is a list with one entry, dance 0, so a new player owns the first dance.
  lPurchasedDanceAniIndex = stored.value_or(std::vector{0});
  if (!stored) StoreDances();
  // The index is tested against the dance list, because GetCurDanceAni throws on one outside it;
  // with five clips, 0 to 4 pass.
  curDanceAniIndex =
      CurrentUser::Instance()->GetIntValue(curDancendexSaveKey, [this](int index) { return IsDance(index); });
  return !stored;
}

void CharacterManager::StoreSet() const { CurrentUser::SaveDataObject(SaveKeyChraracterSetData, CharacterSetInfoData); }

void CharacterManager::StoreDances() const {
  CurrentUser::SaveDataObject(purchasedDanceSaveKey, lPurchasedDanceAniIndex);
}

void CharacterManager::SumAbilities() {
  // Summed afresh rather than adjusted: replacing a part of ability 2 by one of 5 in the same slot
  // counts 5, not 7.
  curLife = maxCombo = 0;
  for (const auto& [type, index] : CharacterSetInfoData) {
    // The slot's type alone decides which of the two totals a part adds to.
    if (const Part part = GetCharacterInfo(type, index)) (AddsLife(type) ? curLife : maxCombo) += part->ability;
  }
}

// Null covers both a set without a body entry and an index that the catalogue lacks; LoadSet and
// Dress rely on that.
CharacterManager::Part CharacterManager::BodyOf(const CharacterSet& set) const {
  const auto body = set.find(Body);
  return body == set.end() ? nullptr : GetCharacterInfo(Body, body->second);
}
