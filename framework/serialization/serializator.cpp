/*
 * Copies a record by way of its text: `Clone` makes a blank object of the same class, writes the
 * source out and reads that text into the new object.
 */
#include "framework/serialization/serializator.h"

#include <stdexcept>

#include "platform/content/type_table.h"

namespace Ondrix::Serialization {

void Serializator::FromTextData(ISerializable& serializable, std::string_view textData) {
  if (!textData.empty()) serializable.Deserialize(Reader(textData));
}

std::unique_ptr<ISerializable> ISerializableExtensions::Clone(const ISerializable* serializable) {
  if (!serializable) return nullptr;
  // `typeid` of the dereferenced pointer gives the object's dynamic class, so a call through the
  // base pointer still finds the derived entry.
  const TypeInfo* type = TypeTable::Instance().Find(typeid(*serializable));
  std::unique_ptr<ISerializable> copy = type ? type->Create<ISerializable>() : nullptr;
  if (!copy) {
    throw std::logic_error(ReadableName(typeid(*serializable)) +
                           " cannot be cloned; give it a default constructor and list it in the type table");
  }
  Serializator::FromTextData(*copy, Serializator::ToTextData(*serializable));
  return copy;
}

}  // namespace Ondrix::Serialization
