#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The flat keys of content/settings.yaml. They are fixed at start-up, so any thread may read.
namespace platform::settings {

// Throws `ContentError` when the file has no such key.
const std::string& Get(std::string_view key);

// For the engine. Throws `StartupError` for an override whose key the file does not have.
void Load(const std::vector<std::pair<std::string, std::string>>& overrides);

}  // namespace platform::settings
