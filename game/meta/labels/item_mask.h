#pragma once

#include "framework/ui/labels/mask_targets.h"
#include "game/meta/labels/comparer.h"

// Hides its targets, or locks their buttons, unless "A mustBe B" holds. It follows the profile while it is enabled.
class ItemMask : public Component, public Ondrix::UI::MaskTargets {
 public:
  // Here a constant that content leaves out is 0.
  struct Value : Comparer::Value {
    static void Describe(Type<Value>& type);

    Value() { value = 0; }
  };

  static void Describe(Type<ItemMask>& type);

  Value A;
  Comparer::ComparisonOperator mustBe = Comparer::ComparisonOperator::Less;
  Value B;

  void Refresh();

  void OnEnable() override;
  void OnDisable() override;
};
