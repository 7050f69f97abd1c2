#include "platform/system/preferences.h"

#include <fmt/core.h>

#include <cmath>
#include <utility>

#include "platform/base/errors.h"
#include "platform/base/log.h"
#include "platform/data/json.h"
#include "platform/system/application.h"
#include "platform/system/files.h"

namespace platform::preferences {
namespace {

Values values;
// What the file holds.
Values saved;
bool isFailing = false;

template <class T>
T Get(std::string_view key, T fallback) {
  const auto found = values.find(key);
  const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
  return value ? *value : fallback;
}

void Set(std::string_view key, Value value) { values.insert_or_assign(std::string(key), std::move(value)); }

void SetFileAside(std::string_view reason) {
  try {
    const std::string aside = files::SetAside(path());
    log::Warning(fmt::format("The preferences cannot be read and are kept as {}. {}", aside, reason));
  } catch (const files::Error& error) {
    throw StartupError(fmt::format("{}; it cannot be read, so move it away.", error.what()));
  }
}

}  // namespace

bool Has(std::string_view key) { return values.contains(key); }

std::string GetString(std::string_view key, std::string_view fallback) { return Get(key, std::string(fallback)); }
int GetInt(std::string_view key, int fallback) { return Get(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get(key, fallback); }

void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void Delete(std::string_view key) { values.erase(std::string(key)); }

bool Save() {
  if (values == saved) return true;
  try {
    files::Replace(path(), ToText(values));
    saved = values;
    isFailing = false;
  } catch (const files::Error& error) {
    if (!std::exchange(isFailing, true)) log::Error(error.what());
  }
  return !isFailing;
}

std::string path() { return files::Join(application::dataDir(), "preferences.json"); }

void Load() {
  saved.clear();
  try {
    if (files::Exists(path())) saved = Parse(files::Read(path()));
  } catch (const std::runtime_error& error) {
    SetFileAside(error.what());
  }
  values = saved;
}

Values Parse(std::string_view text) {
  const Json object = Json::Parse(text);
  Values result;
  for (const auto& [key, value] : object.members()) {
    switch (value.kind()) {
      // A float that was not finite.
      case Json::Kind::Null: break;
      case Json::Kind::Integer: result[key] = value.AsInt(); break;
      // Beyond a float's range it would become infinite, which the file cannot hold.
      case Json::Kind::Number:
        if (std::isfinite(value.AsFloat())) result[key] = value.AsFloat();
        break;
      default: result[key] = value.AsText();
    }
  }
  return result;
}

std::string ToText(const Values& file) {
  Json object = Json::Object();
  for (const auto& [key, value] : file) object.Set(key, std::visit([](const auto& held) { return Json(held); }, value));
  return object.ToString() + "\n";
}

}  // namespace platform::preferences
