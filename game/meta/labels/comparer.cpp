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

bool Comparer::Compare(const Value& a, ComparisonOperator comparison, const Value& b) {
  const int left = a.GetValue();
  const int right = b.GetValue();
  switch (comparison) {
    case ComparisonOperator::Less: return left < right;
    case ComparisonOperator::Greater: return left > right;
    case ComparisonOperator::Equal: return left == right;
    case ComparisonOperator::EqualLess: return left <= right;
    case ComparisonOperator::EqualGreater: return left >= right;
  }
  return false;
}
