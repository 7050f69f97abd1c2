#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::strings {

// Without the white space at both ends.
std::string_view Trim(std::string_view text);

// Keeps the empty pieces, so there is always one more than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
// The pieces between runs of white space; none is empty.
std::vector<std::string> SplitWords(std::string_view text);
std::string Join(std::span<const std::string> pieces, std::string_view separator);

// Replaces every occurrence. An empty `from` has none.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

// Negative, 0 or positive, in the order of a dictionary: signs, digits, then letters whatever their case. Where only
// the case differs, the small letter is first.
int CompareNames(std::string_view left, std::string_view right);

}  // namespace platform::strings
