#pragma once

#include <string>

#include "framework/vocabulary.h"
#include "game/meta/profile/item_id.h"

// A condition on two numbers, each a constant, an item's count or a game value.
struct Comparer {
  enum class ComparisonOperator { Less, Greater, Equal, EqualLess, EqualGreater };

  struct Value {
    enum class ComparisonSource { Number, Item, Reference };

    static void Describe(Type<Value>& type);

    ComparisonSource source = ComparisonSource::Number;
    int value = 1;
    // One of `Reference::Keys()`.
    std::string reference;
    ItemID compareItemID = ItemID::coinA;

    int GetValue() const;
  };

  static void Describe(Type<Comparer>& type);
  static bool Compare(int a, ComparisonOperator comparison, int b);

  ComparisonOperator comparionOperator = ComparisonOperator::Less;
  Value valueA;
  Value valueB;

  bool GetResult() const { return Compare(valueA.GetValue(), comparionOperator, valueB.GetValue()); }
};
