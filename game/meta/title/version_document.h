#pragma once

#include <optional>
#include <string>
#include <string_view>

// What the server says of the newest version: words such as "ver~1.2" and "must~true", among any others.
struct VersionDocument {
  float version = -1;
  bool mustUpdate = false;

  // A version that does not parse counts as 0.
  static float ReadVersion(std::string_view text);
  // Null when a word names one of its values but gives none. `fault` tells the first thing that is wrong with the
  // document, and stays empty when nothing is.
  static std::optional<VersionDocument> Read(std::string_view document, std::string& fault);
};
