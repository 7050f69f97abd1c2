/*
 * Gives scene objects their activity switch, paths and tree walks, and hands creation, waking and
 * destruction to `Lifecycle`. Questions about ancestors go up through `transform().parent()`,
 * while `Visit` goes down through the children. The `Destroy` functions ignore a reference that
 * tests false.
 */
#include "platform/scene/scene_object.h"

#include "platform/scene/lifecycle.h"

namespace platform {

void SceneObject::Describe(Type<SceneObject>& type) {
  type.Field("name", &SceneObject::name)
      .Field("tag", &SceneObject::tag)
      .Field("layer", &SceneObject::layer)
      .Field("active", &SceneObject::activeSelf, &SceneObject::SetActive)
      .State("activeInHierarchy", &SceneObject::activeInHierarchy)
      .Action("SetActive", &SceneObject::SetActive);
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<Transform> parent) {
  const Ref<SceneObject> object = Lifecycle::MakeObject(std::move(name), parent);
  Lifecycle::FinishLoading({&object, 1});
  Lifecycle::Wake({&object, 1});
  return object;
}

void SceneObject::SetActive(bool active) {
  // The flag is stored even on an object that is not loaded yet; only the notifications are left
  // out. Setting the value it already has does nothing.
  if (std::exchange(activeSelf_, active) == active || !isLoaded_) return;
  Lifecycle::NotifyChildrenChanged(transform().parent());
  Lifecycle::RefreshActivity(*this);
}

bool SceneObject::isDoomed() const {
  const Ref<Transform> parent = transform().parent();
  return isDoomed_ || (parent && parent->object().isDoomed());
}

std::string SceneObject::Path() const {
  const Ref<Transform> parent = transform().parent();
  // "Head" under "Body" under the root "Hero" gives "Hero/Body/Head".
  return parent ? parent->object().Path() + "/" + name : name;
}

void SceneObject::SetLayerRecursively(Layer value) {
  Visit(Inactive::Include, [value](SceneObject& object) { object.layer = value; });
}

Component& SceneObject::AddComponent(const TypeInfo& type) { return Lifecycle::Attach(*this, type); }

void SceneObject::Visit(Inactive inactive, FunctionRef<void(SceneObject&)> visit) {
  visit(*this);
  for (const Ref<Transform>& child : transform().children()) {
    SceneObject& object = child->object();
    // One object that is switched off hides its whole branch, whatever the switches of its
    // descendants say.
    if (object.activeSelf_ || inactive == Inactive::Include) object.Visit(inactive, visit);
  }
}

void Destroy(Ref<SceneObject> object) {
  if (object) Lifecycle::Doom(*object);
}

void Destroy(Ref<Component> component) {
  if (component) Lifecycle::Doom(*component);
}

void DestroyNow(Ref<SceneObject> object) {
  if (object) Lifecycle::DestroyNow(*object);
}

void DestroyNow(Ref<Component> component) {
  if (component) Lifecycle::DestroyNow(*component);
}

}  // namespace platform
