#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/base/function_ref.h"
#include "platform/content/type.h"
#include "platform/scene/component.h"
#include "platform/scene/layers.h"
#include "platform/scene/transform.h"

namespace platform {

enum class Inactive { Skip, Include };

// A named node of the scene that holds components. The scene owns it; everyone else holds a `Ref`.
class SceneObject final : public Object {
 public:
  static void Describe(Type<SceneObject>& type);

  // An empty, active object in the running scene.
  static Ref<SceneObject> Create(std::string name, Ref<Transform> parent = {});

  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  std::string name;
  std::string tag;
  Layer layer = Layer::Default;

  Transform& transform() const { return static_cast<Transform&>(*components_.front()); }

  bool activeSelf() const { return activeSelf_; }
  // Never true in a template.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Runs `Awake` (the first time), `OnEnable` or `OnDisable` at once. Deactivating stops the routines.
  void SetActive(bool active);

  bool isTemplate() const { return home_ == Home::Templates; }
  // Whether it was given to `scene::KeepAcrossLoads`.
  bool survivesLoads() const { return survivesLoads_; }
  // Whether `Destroy` was called on it or on an ancestor.
  bool isDoomed() const;
  // The names from the root down, joined by "/".
  std::string Path() const;
  void SetLayerRecursively(Layer value);

  // On an active object the component wakes before this returns.
  template <std::derived_from<Component> T>
  Ref<T> AddComponent() {
    return static_cast<T&>(AddComponent(TypeOf<T>()));
  }
  Component& AddComponent(const TypeInfo& type);

  std::size_t componentCount() const { return components_.size(); }
  Component& component(std::size_t index) const { return *components_[index]; }

  // `T` is a component class or an interface. The searches through children and parents begin with this object.
  template <class T>
  Ref<T> GetComponent() const {
    return transform().GetComponent<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetComponents() const {
    std::vector<Ref<T>> found;
    CollectComponents(found);
    return found;
  }
  template <class T>
  std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> found;
    Visit(inactive, [&](SceneObject& object) { object.CollectComponents(found); });
    return found;
  }
  template <class T>
  Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) {
    Ref<T> found;
    Visit(inactive, [&](SceneObject& object) { found = found ? found : object.GetComponent<T>(); });
    return found;
  }
  template <class T>
  Ref<T> GetComponentInParent() const {
    for (Ref<Transform> level = transform(); level; level = level->parent()) {
      if (const Ref<T> found = level->GetComponent<T>()) return found;
    }
    return {};
  }

  // This object, then its descendants, depth first. `Skip` leaves out the branches below it that are switched off.
  // `visit` must not change the hierarchy.
  void Visit(Inactive inactive, FunctionRef<void(SceneObject&)> visit);

 private:
  friend class Lifecycle;
  friend class Transform;

  enum class Home { Scene, Templates };

  SceneObject() = default;

  template <class T>
  void CollectComponents(std::vector<Ref<T>>& found) const {
    for (const auto& component : components_) {
      if (const Ref<T> match = Ref<T>::Cast(component.get())) found.push_back(match);
    }
  }

  std::vector<std::unique_ptr<Component>> components_;
  Home home_ = Home::Scene;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool isLoaded_ = false;
  bool isDoomed_ = false;
  bool survivesLoads_ = false;
};

// Only marks, and may be repeated. References stay valid until the end of the frame, when `OnDisable` and
// `OnDestroy` have run. An object takes its descendants along.
void Destroy(Ref<SceneObject> object);
void Destroy(Ref<Component> component);
// For authoring operations: runs the callbacks and ends the references at once. Memory still goes at the frame's end.
void DestroyNow(Ref<SceneObject> object);
void DestroyNow(Ref<Component> component);

}  // namespace platform
