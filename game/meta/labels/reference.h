#pragma once

#include <string>
#include <string_view>
#include <vector>

// The game's numbers that content can ask for by name.
class Reference {
 public:
  // 0 for an unknown name.
  static int Get(std::string_view name);
  // In alphabetical order.
  static const std::vector<std::string>& Keys();
};
