#pragma once

#include <functional>
#include <string>

#include "framework/vocabulary.h"
#include "platform/content/type.h"

namespace Ondrix::GameCore {

// A category of the registry, for tools that show it as a tree.
struct TreeFolder {
  static void Describe(Type<TreeFolder>& type) {
    type.Field("path", &TreeFolder::path).Field("name", &TreeFolder::name);
  }

  std::string fullPath() const { return path.empty() ? name : path + "/" + name; }

  std::string path;
  std::string name;
};

}  // namespace Ondrix::GameCore

template <>
struct std::hash<Ondrix::GameCore::TreeFolder> {
  std::size_t operator()(const Ondrix::GameCore::TreeFolder& folder) const {
    return std::hash<std::string>()(folder.fullPath());
  }
};
