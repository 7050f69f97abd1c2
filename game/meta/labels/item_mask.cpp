#include "game/meta/labels/item_mask.h"

#include "game/meta/profile/item_counter.h"
#include "platform/content/type.h"

void ItemMask::Value::Describe(Type<Value>& type) { type.Base<Comparer::Value>(); }

void ItemMask::Describe(Type<ItemMask>& type) {
  type.Base<Component>()
      .Field("A", &ItemMask::A)
      .Field("mustBe", &ItemMask::mustBe)
      .Field("B", &ItemMask::B)
      .Base<MaskTargets>();
}

void ItemMask::Refresh() { AllTargets(transform(), Comparer::Compare(A, mustBe, B)); }

void ItemMask::OnEnable() {
  // First, so that a mask that hides its own object leaves the signal again.
  ItemCounter::refresh.Add(this, &ItemMask::Refresh);
  Refresh();
}

void ItemMask::OnDisable() { ItemCounter::refresh.Remove(this, &ItemMask::Refresh); }
