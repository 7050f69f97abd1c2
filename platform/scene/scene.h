#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/scene_object.h"

// The objects of the running scene.
namespace platform::scene {

// In the order they were made, with those that survived earlier scenes. Copy it before a loop that makes objects.
const std::vector<Ref<Transform>>& roots();
// Templates are not counted.
int objectCount();

// Makes the object a root that scene loads leave alone.
void KeepAcrossLoads(SceneObject& object);

// Every object in hierarchy order. `visit` must not change the hierarchy.
void Visit(Inactive inactive, FunctionRef<void(SceneObject&)> visit);

// The first active object of that name.
Ref<SceneObject> Find(std::string_view name);

template <class T>
std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
  std::vector<Ref<T>> found;
  Visit(inactive, [&](SceneObject& object) {
    for (const Ref<T>& component : object.GetComponents<T>()) found.push_back(component);
  });
  return found;
}

template <class T>
Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
  Ref<T> found;
  Visit(inactive, [&](SceneObject& object) { found = found ? found : object.GetComponent<T>(); });
  return found;
}

}  // namespace platform::scene
