#pragma once

#include <string>
#include <vector>

// Lists the sound or event names that an object uses.
class ISounded {
 public:
  virtual ~ISounded() = default;

  virtual std::vector<std::string> GetSoundNames() const = 0;
};
