#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

// Small values that outlast the process, in one file of the data folder. For the main thread.
namespace platform::preferences {

// Whether the file holds a value under `key`, of any kind.
bool Has(std::string_view key);

// A key that is missing, or holds a value of another kind, gives `fallback`. The second is logged once for the key.
std::string GetString(std::string_view key, std::string_view fallback = {});
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
// The same for a text whose absence means something of its own.
std::optional<std::string> FindString(std::string_view key);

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

// A value that none of the other kinds holds as it was written, such as a number past 32 bits or an object: kept as
// the file spells it, so that a key the game does not read is written back unchanged.
struct Spelling {
  std::string json;
  bool operator==(const Spelling&) const = default;
};

// The file's form. `Parse` throws `JsonError` when the file is not one JSON object; each member is read on its own.
using Value = std::variant<std::string, int, float, Spelling>;
using Values = std::map<std::string, Value, std::less<>>;
Values Parse(std::string_view text);
std::string ToText(const Values& values);

// The value under `key` as it is held, of whatever kind, to keep it elsewhere unchanged. Null when there is none.
const Value* Find(std::string_view key);
void Set(std::string_view key, Value value);
// What `value` reads as by `GetString`, when it is a text.
std::optional<std::string> TextOf(const Value& value);

}  // namespace platform::preferences
