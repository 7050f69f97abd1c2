/*
 * Evaluates a condition between two numbers that content sets up. Value::GetValue turns each side
 * into an int according to its source, and Compare applies the operator to the pair. Compare is
 * static, so ItemMask can use it with values of its own.
 */
#include "game/meta/labels/comparer.h"

#include "game/meta/labels/reference.h"
#include "game/meta/profile/current_user.h"
#include "platform/content/type.h"

void Comparer::Value::Describe(Type<Value>& type) {
  type.Field("source", &Value::source)
      .Field("value", &Value::value)
      .Field("reference", &Value::reference)
      .Field("compareItemID", &Value::compareItemID);
}

int Comparer::Value::GetValue() const {
  switch (source) {
    case ComparisonSource::Number: return value;
    // The profile is read just for this source, so a side with a constant can be evaluated without
    // it.
    case ComparisonSource::Item: return CurrentUser::Instance()->Item(compareItemID);
    case ComparisonSource::Reference: return Reference::Get(reference);
  }
  return 0;
}

void Comparer::Describe(Type<Comparer>& type) {
  type.Field("comparionOperator", &Comparer::comparionOperator)
      .Field("valueA", &Comparer::valueA)
      .Field("valueB", &Comparer::valueB);
}

bool Comparer::Compare(int a, ComparisonOperator comparison, int b) {
  switch (comparison) {
    case ComparisonOperator::Less: return a < b;
    case ComparisonOperator::Greater: return a > b;
    case ComparisonOperator::Equal: return a == b;
    case ComparisonOperator::EqualLess: return a <= b;
    case ComparisonOperator::EqualGreater: return a >= b;
  }
  // An operator outside the five enumerators makes the condition false, whatever the numbers.
  return false;
}
