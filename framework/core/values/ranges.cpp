#include "framework/core/values/ranges.h"

#include <tuple>

#include "framework/core/values/number_pair.h"
#include "platform/data/format.h"
#include "platform/data/regex.h"

namespace Ondrix::Utilities {
namespace {

constexpr std::string_view kFormat = "({0};{1})";

Regex RangeParser(std::string_view number) { return Regex(Format(R"(\(({0})[,;x]({0})\))", number)); }

}  // namespace

IntRange IntRange::Parse(std::string_view raw) {
  static const Regex parser = RangeParser("-?[0-9]+");
  return std::make_from_tuple<IntRange>(number_pair::Parse<int>(parser, raw, "IntRange", "(int;int)"));
}

IntRange IntRange::FromNode(const Node& node) {
  return std::make_from_tuple<IntRange>(number_pair::FromNode<int>(node));
}

int IntRange::Lerp(float t) const {
  // A large bound may round outwards as a float.
  const double nearest = std::nearbyint(platform::Lerp(static_cast<float>(min), static_cast<float>(max), t));
  return static_cast<int>(std::clamp<double>(nearest, Min(), Max()));
}

std::string IntRange::ToString() const { return Format(kFormat, min, max); }

Node IntRange::ToNode() const { return number_pair::ToNode(min, max); }

FloatRange FloatRange::Parse(std::string_view raw) {
  static const Regex parser = RangeParser(R"(-?(?:[0-9]*\.)?[0-9]+(?:E[+-][0-9]+)?|-?Infinity|NaN)");
  return std::make_from_tuple<FloatRange>(number_pair::Parse<float>(parser, raw, "FloatRange", "(float;float)"));
}

FloatRange FloatRange::FromNode(const Node& node) {
  return std::make_from_tuple<FloatRange>(number_pair::FromNode<float>(node));
}

std::string FloatRange::ToString() const { return Format(kFormat, min, max); }

Node FloatRange::ToNode() const { return number_pair::ToNode(min, max); }

}  // namespace Ondrix::Utilities
