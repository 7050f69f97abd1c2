#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/base/function_ref.h"

namespace platform {

// A bad pattern, or a search that took too many steps.
class RegexError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A regular expression over UTF-8, with named groups and look-behind. Any thread may search with it.
class Regex {
 public:
  struct Match {
    // In bytes.
    std::size_t position = 0;
    // By number, the whole match first. A group that took no part is empty.
    std::vector<std::string> groups;
    std::vector<std::pair<std::string, std::string>> namedGroups;

    const std::string& value() const { return groups.front(); }
    // Empty when there is no such group.
    std::string Group(std::string_view name) const;
  };

  explicit Regex(std::string_view pattern);

  // The pattern that matches exactly `text`.
  static std::string Escape(std::string_view text);

  // The first match anywhere in the text.
  std::optional<Match> Search(std::string_view text) const { return SearchFrom(text, 0); }
  std::vector<Match> Matches(std::string_view text) const;

  // Both replace every match; a "$" in the replacement is only a "$".
  std::string Replace(std::string_view text, std::string_view replacement) const;
  std::string Replace(std::string_view text, FunctionRef<std::string(const Match&)> replacement) const;
  // The pieces around the matches, also the empty ones.
  std::vector<std::string> Split(std::string_view text) const;

 private:
  struct Program;

  std::optional<Match> SearchFrom(std::string_view text, std::size_t start) const;

  std::shared_ptr<const Program> program_;
};

}  // namespace platform
