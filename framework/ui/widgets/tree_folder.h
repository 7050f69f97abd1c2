#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "framework/vocabulary.h"
#include "platform/content/type.h"

namespace Ondrix::HierarchyLists {

// A place in a tree of names, as "path/name". Both kinds of folder record are one.
struct FolderPath {
  static void Describe(Type<FolderPath>& type) {
    type.Field("path", &FolderPath::path).Field("name", &FolderPath::name);
  }

  std::string fullPath() const { return path.empty() ? name : path + "/" + name; }
  // That of `fullPath`.
  std::size_t GetHashCode() const { return std::hash<std::string>()(fullPath()); }

  std::string path;
  std::string name;
};

// A folder of a hierarchy list. Its full path can also be written: the last "/" divides it.
struct TreeFolder : FolderPath {
  static void Describe(Type<TreeFolder>& type) { type.Base<FolderPath>(); }

  void set_fullPath(std::string_view value) {
    const std::size_t slash = value.rfind('/');
    path = slash == std::string_view::npos ? "" : std::string(value.substr(0, slash));
    name = slash == std::string_view::npos ? std::string(value) : std::string(value.substr(slash + 1));
  }
};

}  // namespace Ondrix::HierarchyLists

template <>
struct std::hash<Ondrix::HierarchyLists::TreeFolder> {
  std::size_t operator()(const Ondrix::HierarchyLists::TreeFolder& folder) const { return folder.GetHashCode(); }
};
