#pragma once

#include <nlohmann/json.hpp>

#include "platform/content/node.h"

namespace driver {

using Json = nlohmann::ordered_json;

Json ToJson(const platform::Node& node);
// Throws `std::invalid_argument` for a text that is not JSON.
platform::Node ParseJson(std::string_view text);

}  // namespace driver
