/*
 * Holds the preferences in memory and carries them to and from one JSON file. `Load` reads the
 * file into `saved` and copies that to `values`; the getters and setters work on `values`, and
 * `Save` writes only when the two differ. `Parse` cuts the text into members and `Held` gives each
 * a typed value or its raw spelling, which `ToText` puts back. The typed getters go through
 * `Read`, which treats an unsuitable value as missing without removing it.
 */
#include "platform/system/preferences.h"

#include <fmt/core.h>

#include <cmath>
#include <set>
#include <type_traits>
#include <utility>
#include <vector>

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
// Keys whose value was found unusable since the file was read: each is reported once.
std::set<std::string, std::less<>> reported;

std::optional<Json> JsonOf(const Value& value) {
  const auto* spelling = std::get_if<Spelling>(&value);
  return spelling ? Json::TryParse(spelling->json) : std::nullopt;
}

std::optional<int> IntOf(const Value& value) {
  if (const int* number = std::get_if<int>(&value)) return *number;
  // A held float stops here, even 2.0f: after `SetFloat(key, 2)`, `GetInt` gives its fallback.
  const std::optional<Json> json = JsonOf(value);
  if (!json || json->kind() != Json::Kind::Integer || !std::in_range<int>(json->AsInteger())) return std::nullopt;
  return json->AsInt();
}

// A whole number is a float too, but a float that became infinite is no number the game can use.
std::optional<float> FloatOf(const Value& value) {
  if (const float* number = std::get_if<float>(&value)) return *number;
  if (const int* number = std::get_if<int>(&value)) return static_cast<float>(*number);
  const std::optional<Json> json = JsonOf(value);
  if (!json || !json->isNumber() || !std::isfinite(json->AsFloat())) return std::nullopt;
  return json->AsFloat();
}

std::string SpellingOf(const Value& value) {
  return std::visit(
      []<class Held>(const Held& held) {
        // A `Spelling` goes out byte for byte; the other kinds are spelled by `Json`. `Held`
        // compares against this same result, so what it accepts as typed is what `ToText` will
        // write.
        if constexpr (std::is_same_v<Held, Spelling>) {
          return held.json;
        } else {
          return Json(held).ToString();
        }
      },
      value);
}

// The start of a value for the log, cut before a character that it would split.
std::string Shown(const Value& value) {
  constexpr std::size_t kLength = 60;
  std::string text = SpellingOf(value);
  if (text.size() <= kLength) return text;
  // `text[end]` is the first byte left out. If a two-byte character fills bytes 59 and 60, byte 60
  // is a continuation byte, so `end` drops to 59 and the whole character goes.
  std::size_t end = kLength;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end) + "...";
}

template <class T>
std::optional<T> Read(std::string_view key, std::optional<T> (*read)(const Value&), std::string_view kind) {
  const auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  std::optional<T> value = read(found->second);
  // `insert` tells whether the key is new to the set. The value itself stays in `values`, so the
  // next write still carries it.
  if (!value && reported.insert(std::string(key)).second) {
    log::Warning(fmt::format("The preference '{}' in {} is not {} and counts as missing: {}", key, path(), kind,
                             Shown(found->second)));
  }
  return value;
}

void SetFileAside(std::string_view reason) {
  try {
    const std::string aside = files::SetAside(path());
    log::Warning(fmt::format("The preferences cannot be read and are kept as {}. {}", aside, reason));
  } catch (const files::Error& error) {
    // Going on with empty values would let a later `Save` replace the unreadable file, so start-up
    // ends here instead.
    throw StartupError(fmt::format("{}; it cannot be read, so move it away.", error.what()));
  }
}

bool IsSpace(char byte) { return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r'; }

std::size_t SkipSpace(std::string_view text, std::size_t at) {
  while (at < text.size() && IsSpace(text[at])) ++at;
  return at;
}

// Just past the value that starts at `at`, in a text already known to be JSON.
std::size_t EndOfValue(std::string_view text, std::size_t at) {
  // Brackets are counted without telling the two kinds apart, which is enough for well-formed
  // text; those inside a string are passed over.
  int depth = 0;
  bool isInText = false;
  for (std::size_t i = at; i < text.size(); ++i) {
    const char byte = text[i];
    if (isInText) {
      if (byte == '\\') {
        // Steps over the escaped character, so that the quote in \" does not end the string.
        ++i;
      } else if (byte == '"') {
        isInText = false;
        if (depth == 0) return i + 1;
      }
    } else if (byte == '"') {
      isInText = true;
    } else if (byte == '[' || byte == '{') {
      ++depth;
    } else if (byte == ']' || byte == '}') {
      // This bracket closes the surrounding object: in {"a":12} the value 12 ends before the
      // brace, which is not part of it.
      if (depth == 0) return i;
      if (--depth == 0) return i + 1;
    } else if (depth == 0 && (byte == ',' || IsSpace(byte))) {
      return i;
    }
  }
  return text.size();
}

struct Member {
  std::string key;
  // Points into the text given to `MembersOf`, which must outlive it.
  std::string_view spelling;
};

// The members of the object that `text` holds, each value as it is spelled there, repeated keys and all.
std::vector<Member> MembersOf(std::string_view text) {
  std::vector<Member> members;
  std::size_t at = SkipSpace(text, 0) + 1;
  while ((at = SkipSpace(text, at)) < text.size() && text[at] != '}') {
    const std::size_t keyEnd = EndOfValue(text, at);
    std::string key = Json::Parse(text.substr(at, keyEnd - at)).AsText();
    const std::size_t start = SkipSpace(text, SkipSpace(text, keyEnd) + 1);
    const std::size_t end = EndOfValue(text, start);
    members.push_back({std::move(key), text.substr(start, end - start)});
    at = SkipSpace(text, end);
    if (at < text.size() && text[at] == ',') ++at;
  }
  return members;
}

// A value in a kind of the game's own when the next save writes it back as it was, else as it is spelled.
Value Held(std::string_view spelling) {
  // A number past a double, or a value nested deeper than a `Json` goes, is kept all the same.
  const std::optional<Json> parsed = Json::TryParse(spelling);
  if (!parsed) return Spelling{std::string(spelling)};
  const Json& json = *parsed;
  std::optional<Value> typed;
  switch (json.kind()) {
    case Json::Kind::Integer:
      // 2147483648 is past an int, so `typed` stays empty and the value becomes a `Spelling`.
      if (std::in_range<int>(json.AsInteger())) typed = json.AsInt();
      break;
    case Json::Kind::Number:
      if (std::isfinite(json.AsFloat())) typed = json.AsFloat();
      break;
    case Json::Kind::Text: typed = json.AsText(); break;
    default: break;
  }
  // 1.5 and 1.50 read as the same float, so at most one of them can match its new spelling. The
  // other stays a `Spelling`, which `FloatOf` can still read.
  if (typed && SpellingOf(*typed) == spelling) return std::move(*typed);
  return Spelling{std::string(spelling)};
}

}  // namespace

bool Has(std::string_view key) { return values.contains(key); }

std::string GetString(std::string_view key, std::string_view fallback) {
  return FindString(key).value_or(std::string(fallback));
}
int GetInt(std::string_view key, int fallback) {
  return Read(key, IntOf, "a whole number of 32 bits").value_or(fallback);
}
float GetFloat(std::string_view key, float fallback) {
  return Read(key, FloatOf, "a number within a float's range").value_or(fallback);
}
std::optional<std::string> FindString(std::string_view key) { return Read(key, TextOf, "a text"); }

void SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }
void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void Delete(std::string_view key) { values.erase(std::string(key)); }

bool Save() {
  // Compares contents, so a value that was changed and then put back causes no write.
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
  // Emptied first, so that when reading throws, `values` ends up empty too. A missing file takes
  // the same course without a warning.
  saved.clear();
  reported.clear();
  try {
    if (files::Exists(path())) saved = Parse(files::Read(path()));
  } catch (const std::runtime_error& error) {
    SetFileAside(error.what());
  }
  values = saved;
}

Values Parse(std::string_view text) {
  if (!Json::IsWellFormed(text)) {
    Json::Parse(text);
    throw JsonError("The text is not JSON");
  }
  if (text[SkipSpace(text, 0)] != '{') throw JsonError("The JSON is not an object");
  Values result;
  // The last of a repeated key wins: {"a":1,"a":2} gives 2.
  for (const auto& [key, spelling] : MembersOf(text)) result.insert_or_assign(key, Held(spelling));
  return result;
}

std::string ToText(const Values& file) {
  std::string text = "{";
  for (const auto& [key, value] : file) {
    // A length above 1 means that a member already follows the brace. No members give {} and a
    // line break.
    if (text.size() > 1) text += ',';
    text += Json(key).ToString() + ":" + SpellingOf(value);
  }
  return text + "}\n";
}

const Value* Find(std::string_view key) {
  const auto found = values.find(key);
  return found == values.end() ? nullptr : &found->second;
}

void Set(std::string_view key, Value value) { values.insert_or_assign(std::string(key), std::move(value)); }

std::optional<std::string> TextOf(const Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  const std::optional<Json> json = JsonOf(value);
  if (!json || !json->isText()) return std::nullopt;
  return json->AsText();
}

}  // namespace platform::preferences
