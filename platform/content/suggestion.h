#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The end of a message about an unknown name: "; did you mean 'hinge'?", or else the choices when they are few.
std::string Suggestion(std::string_view unknown, const std::vector<std::string>& known);

}  // namespace platform
