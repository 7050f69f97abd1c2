#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/content/node.h"

namespace baker {

// A number of a recipe: the values it may take, and the one it has when it is left out.
struct Setting {
  double fallback, min, max;
};

double ReadNumber(const platform::Node& map, std::string_view key, Setting setting);
// A list whose last numbers may be left out. A single number needs no brackets.
std::vector<double> ReadNumbers(const platform::Node& map, std::string_view key,
                                std::initializer_list<Setting> settings);
// The items of a list, or else the node itself.
std::vector<platform::Node> OneOrMany(const platform::Node& node);

}  // namespace baker
