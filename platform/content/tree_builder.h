#pragma once

#include <vector>

#include "platform/content/blueprint.h"
#include "platform/content/object_paths.h"

namespace platform {

// Makes the objects of blueprints, which must outlive it. Unless `Finish` returns, it destroys them again.
class TreeBuilder {
 public:
  TreeBuilder() = default;
  TreeBuilder(const TreeBuilder&) = delete;
  TreeBuilder& operator=(const TreeBuilder&) = delete;
  ~TreeBuilder();

  // Makes the objects and components of `blueprint`, starting with `root`, which is new from `Lifecycle`.
  void Add(SceneObject& root, const Blueprint& blueprint);
  void ReadFields();
  // Runs `OnLoaded`, and hands over the roots, which have not woken.
  std::vector<Ref<SceneObject>> Finish();

 private:
  struct MadeComponent {
    Ref<Component> component;
    const Blueprint::Part* part;
  };

  void Fill(SceneObject& object, const Blueprint& blueprint);

  std::vector<Ref<SceneObject>> roots_;
  std::vector<MadeComponent> components_;
  ObjectPaths::FileRoots fileRoots_;
};

}  // namespace platform
