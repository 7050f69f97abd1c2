#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include "framework/core/crypt.h"
#include "framework/serialization/serializable.h"
#include "framework/vocabulary.h"
#include "platform/base/ordered_map.h"

namespace Quillomat {

// Values by key from the encrypted package file "AppSettings.txt", read once. It keeps nothing: the store is only
// read, so writing does nothing.
class AppSettings : public Ondrix::Serialization::ISerializable {
 public:
  using Value = std::variant<std::string, bool, std::uint8_t, int, std::int64_t, float>;

  static void Describe(Type<AppSettings>& type);

  // Null until `Load`.
  static AppSettings* Instance() { return instance_.get(); }
  // The first call reads the file. What cannot be read leaves the store as it stands: empty, or filled up to there.
  static AppSettings& Load();
  // The settings file's key.
  static const Ondrix::Utilities::CryptKey& KEY();
  // In the package. Nothing reads it.
  static constexpr std::string_view file = "Resources/AppSettings.txt";

  // The default of `T` for a key that holds no `T`.
  template <class T>
  T Get(const std::string& key) const {
    const auto found = Storage.find(key);
    if (found == Storage.end()) return T();
    const T* value = std::get_if<T>(&found->second);
    return value ? *value : T();
  }
  template <class T>
  void Set(const std::string& /*key*/, const T& /*value*/) {}
  void RemoveKey(const std::string& /*key*/) {}
  void Save() {}

  // A block of each type: "strings", "bools", "bytes", "integers", "longs", "floats".
  void Serialize(Ondrix::Serialization::Writer& writer) const override;
  // Replaces the store. A later block overwrites a key of an earlier one; a text without a value is left out.
  void Deserialize(const Ondrix::Serialization::Reader& reader) override;

  OrderedMap<std::string, Value> Storage;
  // Nothing uses it.
  bool isDirty = false;

 private:
  static inline std::unique_ptr<AppSettings> instance_;
};

}  // namespace Quillomat
