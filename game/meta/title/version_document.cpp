/*
 * Parses the server's answer word by word into a version and a flag, and reports the first fault
 * beside the result. Most faults still leave a usable document: an empty one gives version -1 and
 * a fault.
 */
#include "game/meta/title/version_document.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "framework/vocabulary.h"
#include "platform/data/format.h"
#include "platform/data/strings.h"
#include "platform/data/utf8.h"

namespace {

// Malformed UTF-8 shows up as the replacement character. Control characters fail too, except those
// that count as space, such as a line break between words.
bool IsText(std::string_view document) {
  return std::ranges::none_of(utf8::Decode(document), [](char32_t character) {
    return character == utf8::kReplacement || ((character < U' ' || character == 0x7F) && !utf8::IsSpace(character));
  });
}

// Short enough for a line of the log.
std::string Shown(std::string_view value) {
  constexpr std::size_t kMaxShown = 40;
  return value.size() <= kMaxShown ? std::string(value) : fmt::format("{}...", value.substr(0, kMaxShown));
}

}  // namespace

float VersionDocument::ReadVersion(std::string_view text) {
  // An infinite or NaN value would upset later comparisons, so it becomes 0 as well.
  const float version = ParseFloat(text).value_or(0);
  return std::isfinite(version) ? version : 0;
}

std::optional<VersionDocument> VersionDocument::Read(std::string_view document, std::string& fault) {
  fault.clear();
  // Keeps the first problem only, so the order of the checks decides which is told. An empty
  // document reports that it is empty, not that it names no version.
  const auto note = [&](std::string problem) {
    if (fault.empty()) fault = std::move(problem);
  };
  if (document.empty()) note("It is empty.");
  if (!IsText(document)) note("It is not text.");

  VersionDocument read;
  bool hasVersion = false;
  for (const std::string& word : strings::SplitWords(document)) {
    const std::vector<std::string> pair = strings::Split(word, '~');
    // Other words are skipped, so "ver~1.2 size~9 must~true" gives 1.2 and true. If a name comes
    // twice, its last value stands.
    if (pair[0] != "ver" && pair[0] != "must") continue;
    if (pair.size() < 2) {
      note(fmt::format("Its word '{}' gives no value.", Shown(word)));
      return std::nullopt;
    }
    if (pair[0] == "ver") {
      hasVersion = true;
      read.version = ReadVersion(pair[1]);
      // Parsed again because `ReadVersion` returns 0 both for a real "0" and for a bad value, and
      // only the latter is a fault.
      const std::optional<float> parsed = ParseFloat(pair[1]);
      if (!parsed || !std::isfinite(*parsed)) note(fmt::format("Its version '{}' is not a number.", Shown(pair[1])));
    } else {
      const std::optional<bool> must = ParseBool(pair[1]);
      read.mustUpdate = must.value_or(false);
      if (!must) note(fmt::format("Its 'must' value '{}' is neither true nor false.", Shown(pair[1])));
    }
  }
  if (!hasVersion) note("It names no version.");
  return read;
}
