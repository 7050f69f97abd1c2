#include "game/meta/title/version_document.h"

#include <cmath>
#include <string>
#include <vector>

#include "framework/vocabulary.h"
#include "platform/data/format.h"
#include "platform/data/strings.h"

float VersionDocument::ReadVersion(std::string_view text) {
  const float version = ParseFloat(text).value_or(0);
  return std::isfinite(version) ? version : 0;
}

std::optional<VersionDocument> VersionDocument::Read(std::string_view document) {
  VersionDocument read;
  for (const std::string& word : strings::SplitWords(document)) {
    const std::vector<std::string> pair = strings::Split(word, '~');
    if (pair[0] != "ver" && pair[0] != "must") continue;
    if (pair.size() < 2) return std::nullopt;
    if (pair[0] == "ver") {
      read.version = ReadVersion(pair[1]);
    } else {
      read.mustUpdate = ParseBool(pair[1]).value_or(false);
    }
  }
  return read;
}
