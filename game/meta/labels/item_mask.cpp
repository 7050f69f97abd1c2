/*
 * Switches a set of targets by comparing two numbers. Refresh gets both through Value::GetValue,
 * lets Comparer::Compare decide and passes the outcome to AllTargets. It runs on enabling and then
 * on the ItemCounter refresh signal until the component is disabled.
 */
#include "game/meta/labels/item_mask.h"

#include "game/meta/labels/reference.h"
#include "game/meta/profile/current_user.h"
#include "game/meta/profile/item_counter.h"
#include "platform/content/type.h"

void ItemMask::Value::Describe(Type<Value>& type) {
  type.Field("source", &Value::source)
      .Field("value", &Value::value)
      .Field("reference", &Value::reference)
      .Field("compareItemID", &Value::compareItemID);
}

int ItemMask::Value::GetValue() const {
  switch (source) {
    case ComparisonSource::Number: return value;
    case ComparisonSource::Reference: return Reference::Get(reference);
    case ComparisonSource::Item: return CurrentUser::Instance()->Item(compareItemID);
  }
  return 0;
}

void ItemMask::Describe(Type<ItemMask>& type) {
  type.Base<Component>()
      .Field("A", &ItemMask::A)
      .Field("mustBe", &ItemMask::mustBe)
      .Field("B", &ItemMask::B)
      .Base<MaskTargets>();
}

// With A an item count of 3, mustBe Greater and B the constant 2, the targets are given true.
void ItemMask::Refresh() { AllTargets(transform(), Comparer::Compare(A.GetValue(), mustBe, B.GetValue())); }

void ItemMask::OnEnable() {
  // First, so that a mask that hides its own object leaves the signal again.
  ItemCounter::refresh.Add(this, &ItemMask::Refresh);
  // The signal tells of later refreshes, so the present state has to be applied here.
  Refresh();
}

void ItemMask::OnDisable() { ItemCounter::refresh.Remove(this, &ItemMask::Refresh); }
