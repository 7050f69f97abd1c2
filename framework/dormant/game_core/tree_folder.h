#pragma once

#include <functional>

#include "framework/ui/widgets/tree_folder.h"

namespace Ondrix::GameCore {

// A category of the registry, for tools that show it as a tree. Its full path is only read.
struct TreeFolder : HierarchyLists::FolderPath {
  static void Describe(Type<TreeFolder>& type) { type.Base<HierarchyLists::FolderPath>(); }
};

}  // namespace Ondrix::GameCore

template <>
struct std::hash<Ondrix::GameCore::TreeFolder> {
  std::size_t operator()(const Ondrix::GameCore::TreeFolder& folder) const { return folder.GetHashCode(); }
};
