#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>

// Small values that outlast the process, in one file of the data folder. For the main thread.
namespace platform::preferences {

bool Has(std::string_view key);

// A key that is missing, or holds another type, gives `fallback`.
std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);

// These change memory only.
void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void Delete(std::string_view key);

// Writes the file if anything has changed; the engine also does so at a pause and at quit. False when the write
// failed: the old file is whole, the first failure in a row is logged, and the next call tries again.
bool Save();

std::string path();

// For the engine. A file that cannot be read is set aside. Throws `StartupError` when that fails too.
void Load();

// The file's form. `Parse` throws `JsonError`; a value it cannot hold counts as missing.
using Value = std::variant<std::string, int, float>;
using Values = std::map<std::string, Value, std::less<>>;
Values Parse(std::string_view text);
std::string ToText(const Values& values);

}  // namespace platform::preferences
