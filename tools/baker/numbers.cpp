/*
 * Reads a setting given as one number or a list, fills the gaps with fallbacks and refuses numbers
 * out of range.
 */
#include "tools/baker/numbers.h"

#include <fmt/format.h>

namespace baker {

using platform::Node;

double ReadNumber(const Node& map, std::string_view key, Setting setting) {
  return ReadNumbers(map, key, {setting}).front();
}

std::vector<double> ReadNumbers(const Node& map, std::string_view key, std::initializer_list<Setting> settings) {
  const Node* node = map.Find(key);
  const std::vector<Node> items = node ? OneOrMany(*node) : std::vector<Node>();
  // More items than settings means at least one item, so `node` is not null here.
  if (items.size() > settings.size()) node->Fail(fmt::format("'{}' has too many numbers", key));

  std::vector<double> numbers;
  for (const Setting& setting : settings) {
    // The numbers read so far serve as the index: two items for three settings leave the third its
    // fallback.
    const bool isGiven = numbers.size() < items.size();
    const double number = isGiven ? items[numbers.size()].AsDouble() : setting.fallback;
    // Fallbacks are not checked and may lie outside the range. The negation also refuses NaN.
    if (isGiven && !(number >= setting.min && number <= setting.max)) {
      node->Fail(fmt::format("'{}' has {} where {} to {} is allowed", key, number, setting.min, setting.max));
    }
    numbers.push_back(number);
  }
  return numbers;
}

std::vector<Node> OneOrMany(const Node& node) { return node.isList() ? node.items() : std::vector{node}; }

}  // namespace baker
