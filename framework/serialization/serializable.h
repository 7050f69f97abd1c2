#pragma once

#include <memory>
#include <string>
#include <utility>

#include "framework/vocabulary.h"
#include "platform/content/type_info.h"

namespace Ondrix::Serialization {

class Reader;
class Writer;

// A record: something that is stored as a block of brace text. To be made from such a text, it needs a default
// constructor, `Base<ISerializable>()` in its `Describe`, and a line in the type table.
class ISerializable {
 public:
  virtual ~ISerializable() = default;

  virtual void Serialize(Writer& writer) const = 0;
  virtual void Deserialize(const Reader& reader) = 0;
};

// Throws `std::bad_cast` for a record that is no `T`. Null stays null.
template <class T>
std::unique_ptr<T> CastRecord(std::unique_ptr<ISerializable> record) {
  if (record && !dynamic_cast<T*>(record.get())) throw std::bad_cast();
  return std::unique_ptr<T>(dynamic_cast<T*>(record.release()));
}

// A marker that stores a record, and those derived from it, under a short key in place of its full name:
//
//   types.Add<Door>().Mark(SerializeAs(TypeOf<Door>(), "Door"));
struct SerializeAs {
  SerializeAs(const TypeInfo& type, std::string key) : type(&type), key(std::move(key)) {
    if (this->key.empty()) throw NullReferenceError("");
  }

  const TypeInfo* type;
  std::string key;
};

}  // namespace Ondrix::Serialization
