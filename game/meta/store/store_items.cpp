/*
 * Draws the store's cells and handles taps on them, with one shared base for outfit parts and
 * dances. The base owns the outline, the selection and the order of a tap, while the subclasses
 * answer what is owned, in use and in competition. Initialized must run first: through Connect it
 * sets the manager and index and subscribes the cell. Cells then hear of each other's selection
 * through the static OnSelectItem, and redraw when ItemCounter raises its refresh.
 */
#include "game/meta/store/store_items.h"

#include "framework/ui/widgets/ui_outline2.h"
#include "game/meta/profile/item_counter.h"
#include "game/meta/store/store_manager.h"
#include "platform/data/format.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene_object.h"
#include "platform/text/text.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/button.h"

void StoreItemBase::Describe(Type<StoreItemBase>& type) {
  type.Base<Component>()
      .Field("icon", &StoreItemBase::icon)
      .Field("btn", &StoreItemBase::btn)
      .Field("curUseMark", &StoreItemBase::curUseMark)
      .Field("outline", &StoreItemBase::outline)
      .Field("selectedColor", &StoreItemBase::selectedColor)
      .State("index", &StoreItemBase::index);
}

void StoreItemBase::Refresh() {
  SetSelected(IsInUse());
  curUseMark->SetActive(IsInUse());
  // White leaves the sprite's own colours, while black turns an unowned item into a silhouette.
  icon->set_color(IsPurchased() ? kWhite : kBlack);
}

void StoreItemBase::OnBtnClicked() {
  // SetPurchase comes through here too, so the buy process must be over by then, or the new item
  // would be neither selected nor put to use.
  if (sManager->IsBuyProcess()) return;
  SetSelected(true);
  Preview();
  if (IsPurchased()) Use();
  OnSelectItem(*this);
}

void StoreItemBase::OnSelectedItem(const StoreItemBase& other) {
  // The event also reaches the cell that raised it, which has to keep its selection.
  if (&other != this && CompetesWith(other)) SetSelected(false);
}

void StoreItemBase::LightUp(Color color, std::optional<float> outlineSize) {
  light_ = color;
  outline->outlineSize = outlineSize.value_or(restingSize_);
  DrawOutline();
}

void StoreItemBase::Unveil() { icon->set_color(kWhite); }

// Does no harm to a cell that is not lit, so a whole page can be put out without asking which cell
// had the light.
void StoreItemBase::PutOut() {
  light_.reset();
  outline->outlineSize = restingSize_;
  DrawOutline();
}

void StoreItemBase::OnLoaded() {
  if (!icon || !btn || !curUseMark || !outline) {
    throw ContentError("a store cell needs its icon, btn, curUseMark and outline");
  }
}

void StoreItemBase::OnEnable() {
  // Before Connect there is no manager or part for IsInUse and IsPurchased to read.
  if (isInitalized) Refresh();
}

void StoreItemBase::Connect(Ref<StoreManager> manager, int position, AssetRef<Sprite> sprite) {
  sManager = manager;
  index = position;
  // Must be read while the cell is unlit, since PutOut returns to this size.
  restingSize_ = outline->outlineSize;
  icon->set_sprite(std::move(sprite));
  OnSelectItem.Add(this, &StoreItemBase::OnSelectedItem);
  ItemCounter::refresh.Add(this, &StoreItemBase::Refresh);
  btn->onClick.Add(this, &StoreItemBase::OnBtnClicked);
  isInitalized = true;
  Refresh();
}

void StoreItemBase::SetSelected(bool isSelected) {
  isSelected_ = isSelected;
  DrawOutline();
}

void StoreItemBase::DrawOutline() {
  // The light wins over the selection. A selection made while the cell is lit is kept, and shows
  // after PutOut.
  outline->color = light_.value_or(isSelected_ ? selectedColor : kWhite);
  outline->MarkMeshDirty();
}

void StoreCharacterPartItem::Describe(Type<StoreCharacterPartItem>& type) {
  type.Base<StoreItemBase>()
      .Field("lifeIcon", &StoreCharacterPartItem::lifeIcon)
      .Field("maxComboIcon", &StoreCharacterPartItem::maxComboIcon)
      .Field("abilityLbl", &StoreCharacterPartItem::abilityLbl)
      .State("type", &StoreCharacterPartItem::type);
}

void StoreCharacterPartItem::Initialized(Ref<StoreManager> manager, CharacterPartType slot, int position) {
  type = slot;
  pInfo = CharacterManager::Instance()->GetCharacterInfo(slot, position);
  // With no such part the cell stays unconnected: it hears no events, and OnEnable does not
  // refresh it.
  if (!pInfo) return;

  abilityLbl->set_text(Format("+{0}", pInfo->ability));
  lifeIcon->SetActive(AddsLife(slot));
  maxComboIcon->SetActive(!AddsLife(slot));
  Connect(manager, position, pInfo->icon);
}

void StoreCharacterPartItem::SetPurchase() {
  pInfo->set_IsPurchased(true);
  // Runs the tap again now that the part is owned, so it is tried on, used and announced to the
  // other cells.
  OnBtnClicked();
}

bool StoreCharacterPartItem::IsInUse() const { return CharacterManager::CheckCointainPart(*pInfo); }

bool StoreCharacterPartItem::CompetesWith(const StoreItemBase& other) const {
  const auto* part = dynamic_cast<const StoreCharacterPartItem*>(&other);
  // Only parts of the same slot replace one another, so a new choice in one slot leaves the others
  // selected.
  return part && part->type == type;
}

void StoreCharacterPartItem::Preview() { sManager->SelectPart(pInfo); }

void StoreCharacterPartItem::Use() { CharacterManager::Instance()->SetActivePart(*pInfo); }

void StoreDanceAniItem::Describe(Type<StoreDanceAniItem>& type) {
  type.Base<StoreItemBase>().State("isPurchased", &StoreDanceAniItem::IsPurchased);
}

void StoreDanceAniItem::Initialized(Ref<StoreManager> manager, CharacterPartType /*slot*/, int position) {
  // Moves the in-use mark: on a change of dance, both the old and the new cell redraw.
  CharacterManager::OnChangeDanceIndex.Add(this, &StoreDanceAniItem::OnChangeDanceIndex);
  // Cells are counted by lDanceClips, so lDanceIcon needs an entry for each clip.
  Connect(manager, position, CharacterManager::Instance()->lDanceIcon.at(position));
}

bool StoreDanceAniItem::IsPurchased() const { return CharacterManager::Instance()->IsPurchasedDanceAni(index); }

ItemID StoreDanceAniItem::CostType() const { return sManager->danceCostType; }

int StoreDanceAniItem::CostCount() const { return sManager->danceAniCost; }

void StoreDanceAniItem::SetPurchase() {
  CharacterManager::Instance()->PurchaseDanceAni(index);
  OnBtnClicked();
}

bool StoreDanceAniItem::IsInUse() const { return CharacterManager::Instance()->curDanceAniIndex == index; }

bool StoreDanceAniItem::CompetesWith(const StoreItemBase& other) const {
  return dynamic_cast<const StoreDanceAniItem*>(&other) != nullptr;
}

void StoreDanceAniItem::Preview() { sManager->SelectDanceAni(index); }

void StoreDanceAniItem::Use() {
  CharacterManager::Instance()->SetDanceIndex(index);
  ItemCounter::RefreshAll();
}
