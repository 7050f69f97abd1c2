#include "framework/core/values/number_pair.h"

#include "platform/content/value_traits.h"
#include "platform/data/format.h"
#include "platform/data/regex.h"

namespace Ondrix::Utilities::number_pair {
namespace {

template <class T>
T ParseNumber(const std::string& text) {
  std::optional<T> number;
  if constexpr (std::same_as<T, int>) {
    number = ParseInt(text);
  } else {
    number = ParseFloat(text);
  }
  if (!number) throw std::overflow_error(text + " does not fit into 32 bits");
  return *number;
}

}  // namespace

template <class T>
std::pair<T, T> Parse(const Regex& parser, std::string_view raw, std::string_view typeName, std::string_view shape) {
  const std::optional<Regex::Match> match = parser.Search(raw);
  if (!match) {
    throw FormatError(
        Format("Can't to parse \"{0}\" to {1} format. It must have next format: {2}", raw, typeName, shape));
  }
  return {ParseNumber<T>(match->groups[1]), ParseNumber<T>(match->groups[2])};
}

template <class T>
std::pair<T, T> FromNode(const Node& node) {
  if (node.isScalar()) return {ReadAs<T>(node), ReadAs<T>(node)};
  if (!node.isList() || node.items().size() != 2) node.Fail("expected two numbers, as in [1, 5]");
  return {ReadAs<T>(node.items()[0]), ReadAs<T>(node.items()[1])};
}

template <class T>
Node ToNode(T first, T second) {
  return ValueTraits<std::vector<T>>::Show({first, second});
}

template std::pair<int, int> Parse(const Regex&, std::string_view, std::string_view, std::string_view);
template std::pair<float, float> Parse(const Regex&, std::string_view, std::string_view, std::string_view);
template std::pair<int, int> FromNode(const Node&);
template std::pair<float, float> FromNode(const Node&);
template Node ToNode(int, int);
template Node ToNode(float, float);

}  // namespace Ondrix::Utilities::number_pair
