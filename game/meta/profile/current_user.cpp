#include "game/meta/profile/current_user.h"

#include <cctype>
#include <limits>

#include "game/meta/profile/profile_assistant.h"
#include "game/meta/profile/user_utils.h"
#include "platform/data/xml.h"
#include "platform/system/application.h"

namespace {

std::unique_ptr<CurrentUser> instance;

template <class Integer>
Integer SaturatedSum(Integer left, Integer right) {
  using Limits = std::numeric_limits<Integer>;
  if (right > 0 && left > Limits::max() - right) return Limits::max();
  if (right < 0 && left < Limits::min() - right) return Limits::min();
  return left + right;
}

XmlElement Element(std::string name) {
  XmlElement element;
  element.name = std::move(name);
  return element;
}

XmlElement Entry(std::string item, std::string count) {
  return Element("item").SetAttribute("item", std::move(item)).SetAttribute("count", std::move(count));
}

auto EntriesOf(const XmlElement& list) {
  return list.children | std::views::filter([](const XmlElement& child) { return child.name == "item"; });
}

// Of the profile being read.
int unusableCount = 0;

// Out of line, so that reading pays nothing for the words of a warning.
[[gnu::noinline]] void Unusable(std::string_view what, const std::string* name, std::string_view of,
                                const std::string* text) {
  ++unusableCount;
  log::Warning(Format("The stored profile's {0} '{1}' ({2} \"{3}\") is unusable and counts as missing.", what,
                      name ? *name : "", of, text ? *text : ""));
}

template <class Number>
void ReadNumber(const XmlElement& element, std::string_view name, std::optional<Number> (*parse)(std::string_view),
                Number& field) {
  const std::string* text = element.FindAttribute(name);
  if (!text) return;
  if (const std::optional<Number> value = parse(*text)) {
    field = *value;
  } else {
    const std::string attribute(name);
    Unusable("number", &attribute, "text", text);
  }
}

std::string IdText(ItemID id) { return std::to_string(static_cast<int>(id)); }

std::int64_t IntegerOf(const Json& json) {
  if (json.kind() != Json::Kind::Integer) throw JsonError("expected an integer");
  return json.AsInteger();
}

int Low32Bits(const Json& json) { return static_cast<int>(IntegerOf(json)); }

void ReadText(const Json* json, std::string& text) {
  if (json && !json->isNull()) text = json->AsText();
}

std::optional<unsigned> HexCode(std::string_view text, std::size_t at) {
  if (at + 4 > text.size()) return std::nullopt;
  unsigned code = 0;
  for (const char digit : text.substr(at, 4)) {
    const int value = std::isdigit(static_cast<unsigned char>(digit))    ? digit - '0'
                      : std::isxdigit(static_cast<unsigned char>(digit)) ? (digit | 0x20) - 'a' + 10
                                                                         : -1;
    if (value < 0) return std::nullopt;
    code = code << 4 | static_cast<unsigned>(value);
  }
  return code;
}

bool IsSurrogate(std::optional<unsigned> code, unsigned first) {
  return code && *code >= first && *code < first + 0x400;
}

// JSON may hold a surrogate without its partner, which no UTF-8 text can; it reads as U+FFFD, so that one odd
// character does not cost the whole profile.
std::string WithLoneSurrogatesReplaced(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    if (text[at] != '\\') {
      result += text[at++];
      continue;
    }
    const std::optional<unsigned> code = text.substr(at + 1, 1) == "u" ? HexCode(text, at + 2) : std::nullopt;
    std::size_t length = code ? 6 : 2;
    if (IsSurrogate(code, 0xD800) && text.substr(at + 6, 2) == "\\u" && IsSurrogate(HexCode(text, at + 8), 0xDC00)) {
      length = 12;
    } else if (IsSurrogate(code, 0xD800) || IsSurrogate(code, 0xDC00)) {
      result += "\\ufffd";
      at += length;
      continue;
    }
    result += text.substr(at, length);
    at += length;
  }
  return result;
}

}  // namespace

Ref<CurrentUser> CurrentUser::Instance() { return instance.get(); }
void CurrentUser::set_Instance(std::unique_ptr<CurrentUser> profile) { instance = std::move(profile); }

CurrentUser::CurrentUser() : hardwareID(application::deviceId()) {}

int CurrentUser::Item(ItemID id) {
  if (!inventory.contains(id)) {
    const Ref<ProfileAssistant> assistant = ProfileAssistant::Instance();
    set_Item(id, assistant ? assistant->InitialCount(id) : 0);
  }
  return inventory.at(id);
}

void CurrentUser::AddItem(ItemID id, int count) { set_Item(id, SaturatedSum(Item(id), count)); }

int CurrentUser::GetIntValue(const std::string& key, const Validity<int>& isValid) {
  const std::optional<int> value = Read(key, ParseInt, isValid);
  if (!value) SetIntValue(key, 0);
  return value.value_or(0);
}

void CurrentUser::AddIntValue(const std::string& key, int value) {
  SetIntValue(key, SaturatedSum(GetIntValue(key), value));
}

std::int64_t CurrentUser::GetLongValue(const std::string& key, const Validity<std::int64_t>& isValid) {
  const std::optional<std::int64_t> value = Read(key, ParseLong, isValid);
  if (!value) SetLongValue(key, 0);
  return value.value_or(0);
}

void CurrentUser::AddLongValue(const std::string& key, std::int64_t value) {
  SetLongValue(key, SaturatedSum(GetLongValue(key), value));
}

void CurrentUser::Discard(const std::string& key) {
  log::Warning(Format("The profile's value of '{0}' is unusable and counts as missing: {1}", key, Item(key)));
  set_Item(key, "");
}

void CurrentUser::Save() const { UserUtils::WriteProfileOnDevice(*this); }

XmlElement CurrentUser::Serialize() const {
  XmlElement items = Element("inventory");
  for (const auto& [id, count] : inventory) items.children.push_back(Entry(IdText(id), std::to_string(count)));
  XmlElement values = Element("myinventory");
  for (const auto& [key, text] : myInventory) values.children.push_back(Entry(key, text));

  XmlElement user = Element("user");
  user.SetAttribute("device", hardwareID)
      .SetAttribute("name", name)
      .SetAttribute("lastlevelIndex", std::to_string(lastlevelIndex))
      .SetAttribute("playCount", std::to_string(playCount))
      .SetAttribute("score", std::to_string(totalKillCount));
  user.children = {Element("dailyReward"), std::move(items), std::move(values)};
  return user;
}

// One value that cannot be used costs only itself: it counts as missing, and is named once.
std::unique_ptr<CurrentUser> CurrentUser::Deserialize(const XmlElement& element, bool* isDamaged) {
  unusableCount = 0;
  auto user = std::make_unique<CurrentUser>();
  if (const auto* text = element.FindAttribute("name")) user->name = *text;
  if (const auto* text = element.FindAttribute("device")) user->hardwareID = *text;
  ReadNumber(element, "lastlevelIndex", ParseInt, user->lastlevelIndex);
  ReadNumber(element, "playCount", ParseInt, user->playCount);
  ReadNumber(element, "score", ParseLong, user->totalKillCount);

  for (const XmlElement& entry : EntriesOf(element.Child("inventory"))) {
    const std::string* item = entry.FindAttribute("item");
    const std::string* count = entry.FindAttribute("count");
    const std::optional<int> id = item ? ParseInt(*item) : std::nullopt;
    const std::optional<int> amount = count ? ParseInt(*count) : std::nullopt;
    if (id && amount) {
      user->set_Item(static_cast<ItemID>(*id), *amount);
    } else {
      Unusable("item", item, "count", count);
    }
  }
  for (const XmlElement& entry : EntriesOf(element.Child("myinventory"))) {
    const std::string* key = entry.FindAttribute("item");
    const std::string* value = entry.FindAttribute("count");
    if (key && value) {
      user->set_Item(*key, *value);
    } else {
      Unusable("value", key, "text", value);
    }
  }
  if (isDamaged) *isDamaged = unusableCount > 0;
  return user;
}

std::string CurrentUser::SerializeJSON() const {
  Json items = Json::Object();
  for (const auto& [id, count] : inventory) items.Set(IdText(id), count);
  Json values = Json::Object();
  for (const auto& [key, text] : myInventory) values.Set(key, text);

  return Json::Object()
      .Set("name", name)
      .Set("device", hardwareID)
      .Set("lastlevelIndex", lastlevelIndex)
      .Set("playCount", playCount)
      .Set("score", totalKillCount)
      .Set("inventory", std::move(items))
      .Set("myinventory", std::move(values))
      .ToString();
}

std::unique_ptr<CurrentUser> CurrentUser::DeserializeJSON(std::string_view text, std::string* whyNot) try {
  const Json json = Json::Parse(WithLoneSurrogatesReplaced(text));
  auto user = std::make_unique<CurrentUser>();
  ReadText(json.Find("name"), user->name);
  ReadText(json.Find("device"), user->hardwareID);
  user->lastlevelIndex = Low32Bits(json["lastlevelIndex"]);
  user->playCount = Low32Bits(json["playCount"]);
  user->totalKillCount = IntegerOf(json["score"]);

  for (const auto& [key, count] : json["inventory"].members()) {
    const std::optional<int> id = ParseInt(key);
    if (!id) throw JsonError(Format("the inventory's '{0}' is no item", key));
    user->set_Item(static_cast<ItemID>(*id), Low32Bits(count));
  }
  if (const Json* values = json.Find("myinventory")) {
    for (const auto& [key, value] : values->members()) ReadText(&value, user->myInventory[key]);
  }
  return user;
} catch (const JsonError& error) {
  if (whyNot) *whyNot = error.what();
  return nullptr;
}
