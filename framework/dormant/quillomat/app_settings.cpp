/*
 * Fills one map of mixed values from an encrypted text resource. `Load` creates the single
 * instance, decrypts the text and has the serializer fill the instance from it. In the serialized
 * form the values are grouped by type, one block for each alternative of the variant, and both
 * directions use the same block names.
 */
#include "framework/dormant/quillomat/app_settings.h"

#include "framework/serialization/reader.h"
#include "framework/serialization/serializator.h"
#include "framework/serialization/writer.h"
#include "platform/content/resources.h"
#include "platform/content/type.h"
#include "platform/system/settings.h"

namespace Quillomat {
namespace {

using Ondrix::Serialization::Reader;
using Ondrix::Serialization::Writer;

template <class T>
void WriteBlock(Writer& writer, std::string_view key, const OrderedMap<std::string, AppSettings::Value>& storage) {
  // Picks the entries that hold exactly a `T`: of a = 1 and b = true, the `int` block gets only a.
  // A value thus lands in one block, and a block without entries is still written.
  OrderedMap<std::string, T> block;
  for (const auto& [name, value] : storage) {
    if (const T* typed = std::get_if<T>(&value)) block[name] = *typed;
  }
  writer.Write(key, block);
}

template <class T>
void ReadBlock(const Reader& reader, std::string_view key, OrderedMap<std::string, AppSettings::Value>& storage) {
  for (auto& [name, value] : reader.ReadDictionary<T>(key)) storage[name] = std::move(value);
}

}  // namespace

void AppSettings::Describe(Type<AppSettings>& type) { type.Base<Ondrix::Serialization::ISerializable>(); }

AppSettings& AppSettings::Load() {
  if (instance_) return *instance_;
  // Set before the reading starts, so a failure still leaves an instance, and later calls return
  // it without trying the file again.
  instance_ = std::make_unique<AppSettings>();
  try {
    const std::string text = resources::TryRead("AppSettings.txt").value_or("");
    const std::string decrypted = text.empty() ? "" : Ondrix::Utilities::CryptUtils::Decrypt(text, KEY());
    if (!decrypted.empty()) Ondrix::Serialization::Serializator::FromTextData(*instance_, decrypted);
  } catch (const std::exception&) {
    // A damaged file leaves what was read.
  }
  return *instance_;
}

const Ondrix::Utilities::CryptKey& AppSettings::KEY() {
  return Ondrix::Utilities::CryptKey::Get(settings::Get("settingsKeyName"));
}

void AppSettings::Serialize(Writer& writer) const {
  WriteBlock<std::string>(writer, "strings", Storage);
  WriteBlock<bool>(writer, "bools", Storage);
  WriteBlock<std::uint8_t>(writer, "bytes", Storage);
  WriteBlock<int>(writer, "integers", Storage);
  WriteBlock<std::int64_t>(writer, "longs", Storage);
  WriteBlock<float>(writer, "floats", Storage);
}

void AppSettings::Deserialize(const Reader& reader) {
  Storage.clear();
  if (const Reader::Entry* strings = reader.FindEntry("strings")) {
    // Read entry by entry, unlike the other blocks, so that those without a key or with no text
    // can be dropped.
    for (const Reader::Entry& entry : strings->childs) {
      if (entry.key && entry.value && !entry.value->empty()) Storage[*entry.key] = *entry.value;
    }
  }
  // The order matters for a key that occurs twice: one in both "bools" and "floats" ends as the
  // float, and `Get<bool>` then gives false.
  ReadBlock<bool>(reader, "bools", Storage);
  ReadBlock<std::uint8_t>(reader, "bytes", Storage);
  ReadBlock<int>(reader, "integers", Storage);
  ReadBlock<std::int64_t>(reader, "longs", Storage);
  ReadBlock<float>(reader, "floats", Storage);
}

}  // namespace Quillomat
