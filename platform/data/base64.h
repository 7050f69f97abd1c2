#pragma once

#include <optional>
#include <string>
#include <string_view>

// The standard alphabet, with padding.
namespace platform::base64 {

// On one line.
std::string Encode(std::string_view bytes);
// Skips white space. Empty when the rest is not Base64.
std::optional<std::string> Decode(std::string_view text);

}  // namespace platform::base64
