#include "platform/base/enums.h"

namespace platform::detail {

// The signature ends in "[Values = <(Side)-1, Side::Left, Side::Right, (Side)2, ...>]": a value without a name is
// printed as a cast or a bare number.
std::vector<EnumEntry> ParseEnumSignature(std::string_view signature) {
  signature.remove_prefix(signature.find("= <") + 3);
  signature = signature.substr(0, signature.rfind('>'));

  std::vector<EnumEntry> entries;
  for (int value = kFirstEnumValue; !signature.empty(); ++value) {
    const std::string_view item = signature.substr(0, signature.find(", "));
    signature.remove_prefix(std::min(signature.size(), item.size() + 2));
    const std::string_view name = item.substr(item.find_last_of(":)") + 1);
    const bool isNumber = name.find_first_of("-0123456789") == 0;
    if (!isNumber) entries.push_back({std::string(name), value});
  }
  return entries;
}

}  // namespace platform::detail
