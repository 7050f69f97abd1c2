/*
 * Walks the running scene from the root list that `Lifecycle` keeps; counting and searching by
 * name are both built on `Visit`.
 */
#include "platform/scene/scene.h"

#include "platform/scene/lifecycle.h"

namespace platform::scene {

const std::vector<Ref<Transform>>& roots() { return Lifecycle::sceneRoots(); }

int objectCount() {
  int count = 0;
  Visit(Inactive::Include, [&](SceneObject&) { ++count; });
  return count;
}

void KeepAcrossLoads(SceneObject& object) { Lifecycle::KeepAcrossLoads(object); }

void Visit(Inactive inactive, FunctionRef<void(SceneObject&)> visit) {
  for (const Ref<Transform>& root : roots()) {
    // Roots are tested here because `SceneObject::Visit` calls back for its starting object
    // without testing it.
    if (root->object().activeSelf() || inactive == Inactive::Include) root->object().Visit(inactive, visit);
  }
}

Ref<SceneObject> Find(std::string_view name) {
  Ref<SceneObject> found;
  Visit(Inactive::Skip, [&](SceneObject& object) {
    if (!found && object.name == name) found = object;
  });
  return found;
}

}  // namespace platform::scene
