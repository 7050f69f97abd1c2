#pragma once

#include <string>
#include <vector>

// A component that names the text keys it needs, so that a language table can be checked for them.
class ILocalized {
 public:
  virtual ~ILocalized() = default;

  virtual std::vector<std::string> RequriedLocalizationKeys() const = 0;
};
