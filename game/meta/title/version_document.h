#pragma once

#include <optional>
#include <string_view>

// What the server says of the newest version: words such as "ver~1.2" and "must~true", among any others.
struct VersionDocument {
  float version = -1;
  bool mustUpdate = false;

  // A version that does not parse counts as 0.
  static float ReadVersion(std::string_view text);
  // Null when a word names one of its values but gives none.
  static std::optional<VersionDocument> Read(std::string_view document);
};
