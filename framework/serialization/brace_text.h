#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Brace text is one line of nested blocks, whose entries are quoted keys with quoted values or blocks:
//
//   { "type":"Door", "name":"The \"big\" one", "keys":{ "1", "2" }, "owner": }
namespace Ondrix::Serialization {

namespace Serializator {

inline constexpr char entrySeparatorChar = ',';
inline constexpr char openBracket = '{';
inline constexpr char closeBracket = '}';
inline constexpr char screenChar = '\\';
inline constexpr char quoteChar = '"';
inline constexpr char keyValueSeparatorChar = ':';

}  // namespace Serializator

// The item of a list has no key.
using EntryKey = std::optional<std::string_view>;

struct TextEntry {
  // The first child with that key, or null.
  const TextEntry* Find(EntryKey childKey) const;
  bool isEmpty() const { return childs.empty() && (!value || value->empty()); }
  std::string ToString() const;

  std::optional<std::string> key;
  // Empty for a block under a key; absent for the root and for a block in a list.
  std::optional<std::string> value;
  std::vector<TextEntry> childs;
};

// Far more than any record needs, and far less than the stack holds.
inline constexpr int kMaxBlockDepth = 200;

// The first block of the text. Damaged text gives the entries that are complete. Throws `FormatError` for blocks
// nested deeper than `kMaxBlockDepth`, and `std::out_of_range` for a key or a value that is one lone quote.
TextEntry ParseBraceText(std::string_view text);

}  // namespace Ondrix::Serialization
