/*
 * Keeps the settings as texts in one map, filled by `Load` from the YAML file and then from the
 * overrides; `Get` only looks up.
 */
#include "platform/system/settings.h"

#include <fmt/core.h>

#include <map>

#include "platform/base/errors.h"
#include "platform/content/node.h"

namespace platform::settings {
namespace {

constexpr char kFile[] = "settings.yaml";

std::map<std::string, std::string, std::less<>> values;

}  // namespace

const std::string& Get(std::string_view key) {
  const auto found = values.find(key);
  if (found == values.end()) throw ContentError(fmt::format("{} has no key '{}'", kFile, key));
  return found->second;
}

void Load(const std::vector<std::pair<std::string, std::string>>& overrides) {
  const Node file = LoadYaml(kFile);
  // A key without a value counts as present with an empty text, so it can still be overridden.
  for (const auto& [key, value] : file.entries()) values[key] = value.isNull() ? "" : value.AsText();

  for (const auto& [key, value] : overrides) {
    if (!values.contains(key)) {
      throw StartupError(fmt::format("There is no setting '{}'; content/{} lists them all.", key, kFile));
    }
    values[key] = value;
  }
}

}  // namespace platform::settings
