#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "framework/serialization/reader.h"
#include "framework/serialization/writer.h"

namespace Ondrix::Serialization {

namespace Serializator {

// One blank, then the value's text. Throws `NullReferenceError` for an empty pointer.
template <class T>
std::string ToTextData(const T& value) {
  if constexpr (Nullable<T>) {
    if (!value) throw NullReferenceError("obj");
  }
  std::string builder;
  Writer root(builder, -1);
  root.Write(std::nullopt, value);
  return root.ToString();
}

// Fills the record, whatever class the text names, and lets its errors pass. An empty text does nothing.
void FromTextData(ISerializable& serializable, std::string_view textData);

// Makes the record that the text names; null when it cannot be made or filled. Throws `std::bad_cast` when it is no
// `T`.
template <class T = ISerializable>
std::unique_ptr<T> FromTextData(std::string_view textData, const RecordSetup<T>& setup = {}) {
  return CastRecord<T>(Reader(textData).ReadSerializable([&](ISerializable& record) {
    if (T* wanted = dynamic_cast<T*>(&record); wanted && setup) setup(*wanted);
  }));
}

}  // namespace Serializator

namespace ISerializableExtensions {

// A new record of the same class, which the type table must list, holding what `Serialize` writes. Null for null.
std::unique_ptr<ISerializable> Clone(const ISerializable* serializable);

template <std::derived_from<ISerializable> S>
std::unique_ptr<S> Clone(const S* serializable) {
  return CastRecord<S>(Clone(static_cast<const ISerializable*>(serializable)));
}

}  // namespace ISerializableExtensions

}  // namespace Ondrix::Serialization
