#include "framework/serialization/reader.h"

namespace Ondrix::Serialization {

std::unique_ptr<ISerializable> Reader::ReadSerializable(const RecordSetup<ISerializable>& setup) const {
  return UnpackOrDefault<ISerializable>(data_.get(), setup);
}

std::optional<Reader> Reader::Subreader(std::string_view key) const {
  const Entry* entry = FindEntry(key);
  if (!entry) return std::nullopt;
  Reader reader = *this;
  reader.data_ = {data_, entry};
  return reader;
}

bool Reader::Deserialize(EntryKey key, ISerializable& serializable) const {
  const Entry* entry = FindEntry(key);
  if (entry) serializable.Deserialize(Reader(*entry));
  return entry != nullptr;
}

}  // namespace Ondrix::Serialization
