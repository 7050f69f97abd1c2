#pragma once

#include <string_view>

#include "platform/base/math.h"
#include "tools/driver/json.h"

namespace driver {

// Where a press reaches `target`: a path of fields, or "#" and the name of an active object. Throws when there is no
// such object, and when it is hidden or covered.
platform::Vector2 TapPoint(std::string_view target);

// Each visible text and each visible element that takes presses, in hierarchy order.
Json ScreenItems();

}  // namespace driver
