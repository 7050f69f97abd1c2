#pragma once

#include <any>
#include <string>
#include <string_view>
#include <vector>

#include "platform/content/type.h"

namespace platform {

// The application's types and marked methods, in the order the layers list them. It is filled before the first scene
// loads and only read afterwards, from any thread.
class TypeTable {
 public:
  struct Entry {
    std::string name;
    const TypeInfo* type;
  };

  static TypeTable& Instance();

  // Content knows a type by the last word of its name, unless it is given another. A name is taken once.
  template <Described T>
  TypeTable& Add(std::string_view name = {}) {
    return Add(TypeOf<T>(), name);
  }
  TypeTable& Add(const TypeInfo& type, std::string_view name);

  const std::vector<Entry>& entries() const { return entries_; }
  // Null for an unknown type.
  const TypeInfo* Find(std::string_view name) const;
  const TypeInfo* Find(const std::type_info& id) const;
  // Fails at `place` for an unknown type.
  const TypeInfo& Get(std::string_view name, const Node& place = {}) const;

  // A marker is any small record that names a static method or a type, such as "call this at launch".
  template <class Marker>
  TypeTable& Mark(Marker marker) {
    markers_.emplace_back(std::move(marker));
    return *this;
  }
  template <class Marker>
  std::vector<Marker> Marked() const {
    std::vector<Marker> found;
    for (const std::any& any : markers_) {
      if (const Marker* marker = std::any_cast<Marker>(&any)) found.push_back(*marker);
    }
    return found;
  }

 private:
  std::vector<Entry> entries_;
  std::vector<std::any> markers_;
};

}  // namespace platform
