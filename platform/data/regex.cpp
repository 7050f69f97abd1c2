/*
 * Compiles a pattern with PCRE2 once into a shared program and runs each search against it. Search
 * and Matches go through SearchFrom, and Replace and Split walk the list that Matches returns,
 * copying the text between one match and the next. Positions are byte offsets into the text given.
 * A Match holds copies of its groups, so it outlives that text.
 */
#include "platform/data/regex.h"

// Must stand before pcre2.h, which uses it to map the plain pcre2_ names to the 8-bit functions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <fmt/core.h>
#include <pcre2.h>

#include <cstdint>

#include "platform/data/utf8.h"

namespace platform {
namespace {

// An empty view may hold a null pointer, so PCRE2 gets the address of a literal instead.
PCRE2_SPTR Units(std::string_view text) { return reinterpret_cast<PCRE2_SPTR>(text.empty() ? "" : text.data()); }

std::string ErrorText(int code) {
  char text[256] = {};
  pcre2_get_error_message(code, reinterpret_cast<PCRE2_UCHAR*>(text), sizeof(text));
  return text;
}

// PCRE2 writes through an untyped pointer, so Result must be exactly the type it stores for that
// request, such as uint32_t for a count.
template <class Result>
Result Info(const pcre2_code* code, std::uint32_t what) {
  Result result{};
  pcre2_pattern_info(code, what, &result);
  return result;
}

}  // namespace

struct Regex::Program {
  explicit Program(std::string_view pattern) {
    int error = 0;
    std::size_t offset = 0;
    // With PCRE2_MATCH_INVALID_UTF, a text with bad bytes is still searched instead of ending in
    // an error; those bytes match nothing.
    constexpr std::uint32_t kOptions = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
    code.reset(pcre2_compile(Units(pattern), pattern.size(), kOptions, &error, &offset, nullptr));
    if (!code) throw RegexError(fmt::format("Bad pattern '{}' at {}: {}", pattern, offset, ErrorText(error)));

    // An entry is the group's number in two bytes, then its name.
    const auto* entry = Info<PCRE2_SPTR>(code.get(), PCRE2_INFO_NAMETABLE);
    for (auto left = Info<std::uint32_t>(code.get(), PCRE2_INFO_NAMECOUNT); left > 0; --left) {
      // The number has its high byte first, so the bytes 1 and 2 give 258. The name ends in a
      // zero, where the string stops; the step to the next entry is the full entry size, because
      // shorter names are padded.
      groupNumbers.emplace_back(reinterpret_cast<const char*>(entry + 2), entry[0] << 8 | entry[1]);
      entry += Info<std::uint32_t>(code.get(), PCRE2_INFO_NAMEENTRYSIZE);
    }
  }

  std::unique_ptr<pcre2_code, decltype(&pcre2_code_free)> code{nullptr, pcre2_code_free};
  std::vector<std::pair<std::string, int>> groupNumbers;
};

// Also empty for a group that exists but took no part, so the result does not tell the two apart.
std::string Regex::Match::Group(std::string_view name) const {
  for (const auto& [groupName, text] : namedGroups) {
    if (groupName == name) return text;
  }
  return "";
}

Regex::Regex(std::string_view pattern) : program_(std::make_shared<Program>(pattern)) {}

std::string Regex::Escape(std::string_view text) {
  constexpr std::string_view kSpecial = R"(\^$.|?*+()[]{}-)";
  std::string pattern;
  for (const char byte : text) {
    // "a.b" becomes "a\.b". The "-" matters only inside a character class. Bytes of 0x80 and above
    // are not in the list, so longer characters stay whole.
    if (kSpecial.find(byte) != kSpecial.npos) pattern += '\\';
    pattern += byte;
  }
  return pattern;
}

std::vector<Regex::Match> Regex::Matches(std::string_view text) const {
  std::vector<Match> matches;
  std::size_t start = 0;
  // For "a*" in "baa" this finds an empty match at 0, "aa" at 1 and an empty match at 3, where the
  // loop ends.
  while (std::optional<Match> match = SearchFrom(text, start)) {
    start = match->position + match->value().size();
    matches.push_back(std::move(*match));
    if (!matches.back().value().empty()) continue;
    // An empty match would be found again.
    if (start == text.size()) break;
    // Moves by a whole character, since a search must not start in the middle of one.
    utf8::Next(text, start);
  }
  return matches;
}

std::string Regex::Replace(std::string_view text, std::string_view replacement) const {
  return Replace(text, [replacement](const Match&) { return std::string(replacement); });
}

std::string Regex::Replace(std::string_view text, FunctionRef<std::string(const Match&)> replacement) const {
  std::string result;
  std::size_t start = 0;
  for (const Match& match : Matches(text)) {
    result.append(text.substr(start, match.position - start)).append(replacement(match));
    start = match.position + match.value().size();
  }
  return result.append(text.substr(start));
}

// N matches give N + 1 pieces. Empty matches cut too: an empty pattern splits "ab" into "", "a",
// "b" and "".
std::vector<std::string> Regex::Split(std::string_view text) const {
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (const Match& match : Matches(text)) {
    pieces.emplace_back(text.substr(start, match.position - start));
    start = match.position + match.value().size();
  }
  pieces.emplace_back(text.substr(start));
  return pieces;
}

// Takes the whole text and an offset, not a shortened view, so that look-behind and anchors still
// see what precedes the start. The match data belongs to this call; searches share only the
// constant program.
std::optional<Regex::Match> Regex::SearchFrom(std::string_view text, std::size_t start) const {
  const std::unique_ptr<pcre2_match_data, decltype(&pcre2_match_data_free)> data(
      pcre2_match_data_create_from_pattern(program_->code.get(), nullptr), pcre2_match_data_free);
  const int result = pcre2_match(program_->code.get(), Units(text), text.size(), start, 0, data.get(), nullptr);
  if (result == PCRE2_ERROR_NOMATCH) return std::nullopt;
  if (result < 0) throw RegexError("The search failed: " + ErrorText(result));

  const std::size_t* bounds = pcre2_get_ovector_pointer(data.get());
  Match match{.position = bounds[0]};
  // Counts all groups of the pattern, not just those up to the last one that matched. Thus
  // trailing unused groups get an empty entry as well, and the lookup by number below stays in
  // range.
  for (std::uint32_t left = pcre2_get_ovector_count(data.get()); left > 0; --left, bounds += 2) {
    match.groups.emplace_back(bounds[0] == PCRE2_UNSET ? "" : text.substr(bounds[0], bounds[1] - bounds[0]));
  }
  for (const auto& [name, number] : program_->groupNumbers) match.namedGroups.emplace_back(name, match.groups[number]);
  return match;
}

}  // namespace platform
