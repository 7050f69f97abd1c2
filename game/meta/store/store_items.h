#pragma once

#include <memory>
#include <optional>

#include "game/meta/store/character_part_info.h"
#include "platform/base/color.h"

namespace platform {
class Button;
class Image;
class Text;
}  // namespace platform

namespace Ondrix::UI {
class UIOutline2;
}

class StoreManager;

// A cell of the store. A tap tries on what it holds, and puts that to use when the player owns it.
class StoreItemBase : public Component {
 public:
  static void Describe(Type<StoreItemBase>& type);

  static inline Event<const StoreItemBase&> OnSelectItem;

  Ref<Image> icon;
  Ref<Button> btn;
  Ref<SceneObject> curUseMark;
  Ref<Ondrix::UI::UIOutline2> outline;
  Color selectedColor;

  Ref<StoreManager> sManager;
  // Within its slot, or among the dances.
  int index = 0;
  bool isInitalized = false;

  virtual void Initialized(Ref<StoreManager> manager, CharacterPartType slot, int position) = 0;
  virtual bool IsPurchased() const = 0;
  virtual ItemID CostType() const = 0;
  virtual int CostCount() const = 0;
  // Gives it to the player, and selects it.
  virtual void SetPurchase() = 0;

  void Refresh();
  void OnBtnClicked();
  void OnSelectedItem(const StoreItemBase& other);

  // The roulette's light covers the cell's own outline until it is put out.
  void LightUp(Color color, std::optional<float> outlineSize = {});
  void PutOut();
  // Shows the icon as an owned one would, before it is given.
  void Unveil();

  void OnLoaded() override;
  void OnEnable() override;

 protected:
  void Connect(Ref<StoreManager> manager, int position, AssetRef<Sprite> sprite);

 private:
  virtual bool IsInUse() const = 0;
  // Whether choosing one of the two drops the other.
  virtual bool CompetesWith(const StoreItemBase& other) const = 0;
  virtual void Preview() = 0;
  virtual void Use() = 0;

  void SetSelected(bool isSelected);
  void DrawOutline();

  bool isSelected_ = false;
  std::optional<Color> light_;
  float restingSize_ = 0;
};

class StoreCharacterPartItem final : public StoreItemBase {
 public:
  static void Describe(Type<StoreCharacterPartItem>& type);

  Ref<SceneObject> lifeIcon;
  Ref<SceneObject> maxComboIcon;
  Ref<Text> abilityLbl;

  CharacterPartType type = CharacterPartType::Body;
  std::shared_ptr<CharacterPartInfo> pInfo;

  void Initialized(Ref<StoreManager> manager, CharacterPartType slot, int position) override;
  bool IsPurchased() const override { return pInfo->IsPurchased(); }
  ItemID CostType() const override { return pInfo->costType; }
  int CostCount() const override { return pInfo->cost; }
  void SetPurchase() override;

 private:
  bool IsInUse() const override;
  bool CompetesWith(const StoreItemBase& other) const override;
  void Preview() override;
  void Use() override;
};

class StoreDanceAniItem final : public StoreItemBase {
 public:
  static void Describe(Type<StoreDanceAniItem>& type);

  void Initialized(Ref<StoreManager> manager, CharacterPartType slot, int position) override;
  bool IsPurchased() const override;
  ItemID CostType() const override;
  int CostCount() const override;
  void SetPurchase() override;

  void OnChangeDanceIndex(int /*current*/) { Refresh(); }

 private:
  bool IsInUse() const override;
  bool CompetesWith(const StoreItemBase& other) const override;
  void Preview() override;
  void Use() override;
};
