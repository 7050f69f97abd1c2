#pragma once

#include "framework/ui/labels/mask_targets.h"
#include "game/meta/labels/comparer.h"

// Hides its targets, or locks their buttons, unless "A mustBe B" holds. It follows the profile while it is enabled.
class ItemMask : public Component, public Ondrix::UI::MaskTargets {
 public:
  // Like `Comparer::Value`, but its sources are numbered in another order, and a constant that content leaves out is 0.
  struct Value {
    enum class ComparisonSource { Number, Reference, Item };

    static void Describe(Type<Value>& type);

    ComparisonSource source = ComparisonSource::Number;
    int value = 0;
    // One of `Reference::Keys()`.
    std::string reference;
    ItemID compareItemID = ItemID::coinA;

    int GetValue() const;
  };

  static void Describe(Type<ItemMask>& type);

  Value A;
  Comparer::ComparisonOperator mustBe = Comparer::ComparisonOperator::Less;
  Value B;

  void Refresh();

  void OnEnable() override;
  void OnDisable() override;
};
