#pragma once

#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/scene/scene_object.h"

namespace platform {

// Finds what the paths in a scene or a template point to, as seen from one of its objects.
class ObjectPaths final : public ReadContext {
 public:
  // For each object, the template files whose paths start at it.
  using FileRoots = std::unordered_map<Ref<SceneObject>, std::vector<std::string>>;

  ObjectPaths(SceneObject& owner, std::span<const Ref<SceneObject>> roots, const FileRoots& fileRoots)
      : owner_(owner), roots_(roots), fileRoots_(fileRoots) {}

  Object& Resolve(const Node& path, bool (*accepts)(Object&), const std::type_info& wanted) const override;

 private:
  // An empty reference stands for the scene, above its roots.
  using Level = Ref<SceneObject>;

  Level Follow(const Node& path) const;
  Level RootOfFile(const std::string& file) const;
  Level Child(Level parent, const std::string& name, const Node& path) const;
  Level ChildOrDescendant(Level root, const std::string& name, const Node& path) const;
  std::vector<Ref<SceneObject>> Children(Level parent) const;

  Ref<SceneObject> owner_;
  std::span<const Ref<SceneObject>> roots_;
  const FileRoots& fileRoots_;
};

}  // namespace platform
