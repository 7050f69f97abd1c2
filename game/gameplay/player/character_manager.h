#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/core/scene_assistant.h"
#include "game/meta/store/character_part_info.h"
#include "platform/base/ordered_map.h"

class PlayerBody;

// The index of the part in each slot that holds one.
using CharacterSet = OrderedMap<CharacterPartType, int>;

// The catalogue of outfit parts and dances, and what the player owns and wears of it.
class CharacterManager : public SceneAssistant<CharacterManager> {
 public:
  using Part = std::shared_ptr<CharacterPartInfo>;
  using Parts = std::vector<Part>;

  static void Describe(Type<CharacterManager>& type);

  // Every part of every slot.
  static inline Parts lCharacterPartInfo;
  // What the player wears. It always names a body once it is loaded.
  static inline CharacterSet CharacterSetInfoData;
  // The outfit and the dances are loaded, and the outfit was announced.
  static inline bool IsInitalized = false;
  static inline Event<int> OnChangeDanceIndex;
  Event<const CharacterSet&> onChangeCurCharacter;

  Parts lBodyPartInfo, lHeadPartInfo, lHeadAccessoryPartInfo, lHairPartInfo;
  Parts wingPartInfo, lWeaponPartInfo, lShieldPartInfo;

  // A slot's first fifteen parts are its group 1.
  ItemID costType_Body = ItemID::coinA, costType_Hair = ItemID::coinA, costType_Head = ItemID::coinA;
  ItemID costType_HAccessory = ItemID::coinA, costType_Shield = ItemID::coinA;
  ItemID costType_Weapon = ItemID::coinA, costType_Wing = ItemID::coinA;
  int cost_Body_Group_1 = 100, cost_Body_Group_2 = 200;
  int cost_Hair_Group_1 = 100, cost_Hair_Group_2 = 200;
  int cost_Head_Group_1 = 100, cost_Head_Group_2 = 200;
  int cost_HAccessory_Group_1 = 100, cost_HAccessory_Group_2 = 200;
  int cost_Shield_Group_1 = 100, cost_Shield_Group_2 = 200;
  int cost_Weapon_Group_1 = 100, cost_Weapon_Group_2 = 200;
  int cost_Wing_Group_1 = 100, cost_Wing_Group_2 = 200;

  // Both by dance index.
  std::vector<std::string> lDanceClips;
  std::vector<AssetRef<Sprite>> lDanceIcon;

  std::string SaveKeyChraracterSetData = "CharacterSetInfo";
  std::string purchasedDanceSaveKey = "purchasedDance";
  std::string curDancendexSaveKey = "curDanceIndex";

  std::vector<int> lPurchasedDanceAniIndex;
  int curDanceAniIndex = 0;
  // What the outfit adds to the time bar's life and to the longest combo.
  float curLife = 0;
  float maxCombo = 0;

  // Null when there is no such part.
  Part GetCharacterInfo(CharacterPartType type, int index) const;
  const Parts& GetPartInfos(CharacterPartType type) const;
  // The part must exist.
  void GetPartAbility(CharacterPartType type, int index, bool& isLife, float& ability) const;

  const CharacterSet& GetCharacterSetInfo() const { return CharacterSetInfoData; }
  static bool CheckCointainPart(CharacterPartType type, int index);
  static bool CheckCointainPart(const CharacterPartInfo& part) { return CheckCointainPart(part.type, part.Index); }
  // Equips a part, stores the outfit and announces it.
  void SetActivePart(CharacterPartType type, int index);
  void SetActivePart(const CharacterPartInfo& part) { SetActivePart(part.type, part.Index); }
  // Only changes the outfit in memory, and its abilities.
  void AddPart(CharacterPartType type, int index);

  // A new figure that wears `set`; none when the set names no body of the catalogue.
  Ref<PlayerBody> Dress(const CharacterSet& set, Ref<Transform> parent) const;
  // A new figure in the player's outfit, without a parent.
  Ref<Transform> GetCurCharacter() const;

  const std::string& GetCurDanceAni() const { return lDanceClips.at(curDanceAniIndex); }
  AssetRef<Sprite> GetCurDanceSprite() const { return lDanceIcon.at(curDanceAniIndex); }
  bool IsPurchasedDanceAni(int index) const;
  // Also selects it.
  void PurchaseDanceAni(int index);
  void SetDanceIndex(int index);

  // These read the profile and announce nothing. Both may be repeated when the profile was replaced.
  void LoadParts();
  void LoadOutfit();
  // Both, for a profile that replaced the one they read, and then the outfit and the dance are announced.
  void Reload();

  // For developers.
  void TestAllActive();
  void TestAllPurchaseDanceAni();

  void OnLoaded() override;
  void Awake() override { LoadParts(); }
  void Start() override { StartRoutine(Load()); }

 private:
  Routine Load();
  // These two return whether they had to store a first value.
  bool LoadSet();
  bool LoadDances();
  void StoreSet() const;
  void StoreDances() const;
  void SumAbilities();
  Part BodyOf(const CharacterSet& set) const;
  bool IsDance(int index) const { return index >= 0 && index < std::ssize(lDanceClips); }
};
