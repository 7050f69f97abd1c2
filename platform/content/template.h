#pragma once

#include <string>

#include "platform/base/ref.h"

namespace platform {

class SceneObject;
class Transform;

// The root of an object tree that never wakes and is there to be copied. Content writes it as its name under
// templates/, such as "Targets/Orc".
class Template : public Ref<SceneObject> {
 public:
  Template() = default;
  explicit Template(Ref<SceneObject> root) : Ref(root) {}

  static bool Exists(const std::string& name);
  // Loads on first use. Throws `ContentError`.
  static Template Load(const std::string& name);
};

// Copies a template or a live object: the authored fields only, with references into the original pointing into the
// copy. The copy keeps the name and the local pose, and has woken when this returns.
Ref<SceneObject> Instantiate(Ref<SceneObject> original);
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<Transform> parent);

}  // namespace platform

template <>
struct std::hash<platform::Template> : std::hash<platform::Ref<platform::SceneObject>> {};
