#pragma once

#include <memory>
#include <ranges>

#include "framework/vocabulary.h"

namespace Ondrix::Extensions {

template <class Sequence>
using ElementOf = std::ranges::range_value_t<Sequence>;

template <class T>
concept Dictionary = requires { typename T::mapped_type; };

// A pointer of any kind, a `Ref` or an optional value.
template <class T>
concept Nullable = !std::is_array_v<T> && requires(const T& value) {
  *value;
  static_cast<bool>(value);
};

template <class T>
bool IsNull(const T& value) {
  if constexpr (Nullable<T>) return !value;
  return false;
}

// Null unless the element points to a `T`. The result owns its target only when the element shares it.
template <class T, class U>
Ref<T> CastElement(const Ref<U>& element) {
  return element.template As<T>();
}
template <class T, class U>
std::shared_ptr<T> CastElement(const std::shared_ptr<U>& element) {
  return std::dynamic_pointer_cast<T>(element);
}
template <class T, class U>
T* CastElement(const std::unique_ptr<U>& element) {
  return dynamic_cast<T*>(element.get());
}
template <class T, class U>
T* CastElement(U* element) {
  return dynamic_cast<T*>(element);
}

template <class T, class Sequence>
using CastOf = decltype(CastElement<T>(std::declval<const ElementOf<Sequence>&>()));

}  // namespace Ondrix::Extensions
