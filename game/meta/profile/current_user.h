#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/vocabulary.h"
#include "game/meta/profile/item_id.h"
#include "game/meta/profile/stored_json.h"
#include "platform/base/ordered_map.h"

namespace platform {
struct XmlElement;
}

class User : public Object {
 public:
  std::string name;

 protected:
  User() = default;
};

// Everything that is saved about the player. Changes stay in memory until `Save`.
//
// Reading what is missing stores its default. A stored value that does not parse, or fails the reader's `isValid`,
// is logged as a warning and counts as missing.
class CurrentUser : public User {
 public:
  template <class T>
  using Validity = std::function<bool(const T&)>;

  // False until the game scene has loaded. A cloud load replaces it, so do not keep it.
  static Ref<CurrentUser> Instance();
  static void set_Instance(std::unique_ptr<CurrentUser> profile);

  CurrentUser();

  // A profile needs nothing more once it is read.
  void Initialize() {}

  std::string hardwareID;
  int lastlevelIndex = 0;
  int playCount = 0;
  std::int64_t totalKillCount = 0;
  OrderedMap<ItemID, int> inventory;
  OrderedMap<std::string, std::string> myInventory;

  // An item that was never stored has its first-start amount.
  int Item(ItemID id);
  void set_Item(ItemID id, int count) { inventory[id] = count; }
  // `count` may be negative. The sum stops at the ends of its range.
  void AddItem(ItemID id, int count);

  const std::string& Item(const std::string& key) { return myInventory[key]; }
  void set_Item(const std::string& key, std::string text) { myInventory[key] = std::move(text); }

  int GetIntValue(const std::string& key, const Validity<int>& isValid = {});
  void SetIntValue(const std::string& key, int value) { SetLongValue(key, value); }
  void AddIntValue(const std::string& key, int value);
  std::int64_t GetLongValue(const std::string& key, const Validity<std::int64_t>& isValid = {});
  void SetLongValue(const std::string& key, std::int64_t value) { set_Item(key, std::to_string(value)); }
  void AddLongValue(const std::string& key, std::int64_t value);

  // For the types of stored_json.h. An enumeration's value that has no name does not parse.
  template <class T>
  static std::optional<T> GetDataObject(const std::string& key, const Validity<T>& isValid = {}) {
    return Instance()->Read<T>(key, stored_json::TryParse<T>, isValid);
  }
  template <class T>
  static void SaveDataObject(const std::string& key, const T& object) {
    Instance()->SaveValue(false, key, object);
  }
  template <class T>
  bool TryGetValue(const std::string& key, T& value) {
    std::optional<T> stored = Read<T>(key, stored_json::TryParse<T>, {});
    if (stored) value = std::move(*stored);
    return stored.has_value();
  }
  template <class T>
  void SaveValue(bool isSave, const std::string& key, const T& object) {
    set_Item(key, stored_json::Write(object).ToString());
    if (isSave) Save();
  }

  void Save() const;

  // The device's form. `Deserialize` throws `XmlError` when a list is missing; a value that cannot be used counts as
  // missing, with a warning, and sets `isDamaged`.
  XmlElement Serialize() const;
  static std::unique_ptr<CurrentUser> Deserialize(const XmlElement& element, bool* isDamaged = nullptr);
  // The cloud's form. `DeserializeJSON` gives null for a text that is no profile, and says why in `whyNot`.
  std::string SerializeJSON() const;
  static std::unique_ptr<CurrentUser> DeserializeJSON(std::string_view text, std::string* whyNot = nullptr);

 private:
  template <class T>
  std::optional<T> Read(const std::string& key, std::optional<T> (*parse)(std::string_view),
                        const Validity<T>& isValid) {
    const std::string& text = Item(key);
    if (text.empty()) return std::nullopt;
    std::optional<T> value = parse(text);
    if (value && (!isValid || isValid(*value))) return value;
    Discard(key);
    return std::nullopt;
  }
  void Discard(const std::string& key);
};
