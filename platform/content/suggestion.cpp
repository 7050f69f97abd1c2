/*
 * Ends an error message with the known name closest to an unknown one, or with the list of choices
 * when nothing is close and they are few.
 */
#include "platform/content/suggestion.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <numeric>

namespace platform {
namespace {

constexpr std::size_t kMostChoicesListed = 16;

bool IsSameLetter(unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); }

// Counts the insertions, deletions and replacements between two names, ignoring case. One row of
// the table is enough: "diagonal" saves the value of the previous row that the current column is
// about to overwrite.
std::size_t EditDistance(std::string_view from, std::string_view to) {
  std::vector<std::size_t> row(to.size() + 1);
  std::iota(row.begin(), row.end(), 0);
  for (const char letter : from) {
    std::size_t diagonal = row[0]++;
    for (std::size_t column = 1; column < row.size(); ++column) {
      const std::size_t replaced = diagonal + (IsSameLetter(letter, to[column - 1]) ? 0 : 1);
      diagonal = row[column];
      row[column] = std::min({replaced, row[column] + 1, row[column - 1] + 1});
    }
  }
  return row.back();
}

}  // namespace

std::string Suggestion(std::string_view unknown, const std::vector<std::string>& known) {
  if (known.empty()) return {};
  // A name without its folder is as near as can be.
  const auto distance = [&](const std::string& name) {
    return name.ends_with("/" + std::string(unknown)) ? 0 : EditDistance(unknown, name);
  };
  const std::string& nearest = *std::ranges::min_element(known, {}, distance);
  // Longer names may contain more mistakes. "hnige" has 5 letters, so 1 + 5 / 3 = 2 edits are
  // allowed, just enough for "hinge".
  if (distance(nearest) <= 1 + unknown.size() / 3) return fmt::format("; did you mean '{}'?", nearest);
  if (known.size() <= kMostChoicesListed) return fmt::format("; use one of: {}", fmt::join(known, ", "));
  return fmt::format("; the nearest is '{}'", nearest);
}

}  // namespace platform
