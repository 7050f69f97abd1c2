#pragma once

#include <string>
#include <vector>

#include "platform/base/event.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/scene/routine.h"

namespace platform {

class SceneObject;
class Transform;
class TypeInfo;
template <class T>
class Type;

// A piece of behaviour or data on a scene object. The constructor sets defaults only: the object and the authored
// fields are there from `OnLoaded` on. An exception in a callback is logged, and the frame goes on.
class Component : public Object {
 public:
  static void Describe(Type<Component>& type);

  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  SceneObject& object() const { return *object_; }
  Transform& transform() const;
  const std::string& name() const;
  const TypeInfo& type() const { return *type_; }

  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  // True from `OnEnable` to `OnDisable`.
  bool isActiveAndEnabled() const { return isLive_; }

  // The first component of that class or interface on the same object.
  template <class T>
  Ref<T> GetComponent() const;

  // Takes the routine's first step at once. It stops when the object is deactivated or this component is destroyed.
  // On an inactive object it logs an error and starts nothing.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // Once, when the object first becomes active, whether or not this component is enabled.
  virtual void Awake() {}
  virtual void OnEnable() {}
  // Once, before the first per-frame callback. A start that takes frames starts a routine here.
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  // These three reach only components that woke.
  virtual void OnDestroy() {}
  virtual void OnPause(bool /*isPaused*/) {}
  virtual void OnQuit() {}

  // The rest also reach inactive objects and templates.
  // After the fields were read or copied, parents first, before any `Awake`. A `ContentError` fails the load.
  virtual void OnLoaded() {}
  // A clip or the driver wrote a field through the type table.
  virtual void OnFieldChanged() {}
  // The object itself, or one of its ancestors, got another parent.
  virtual void OnParentChanged(bool /*keptWorldPose*/) {}
  // A child came, went, changed its place among its siblings, or was switched on or off.
  virtual void OnChildrenChanged() {}

 private:
  friend class Lifecycle;
  friend class SceneObject;

  Ref<Component> SiblingAt(std::size_t index) const;

  SceneObject* object_ = nullptr;  // the owner, which outlives its components
  const TypeInfo* type_ = nullptr;
  std::vector<RoutineHandle> routines_;
  bool enabled_ = true;
  bool isLoaded_ = false;
  bool isAwake_ = false;
  bool isLive_ = false;
  bool hasStarted_ = false;
  bool isAwaitingStart_ = false;
  bool isFinalized_ = false;
};

template <class T>
Ref<T> Component::GetComponent() const {
  for (std::size_t index = 0; const Ref<Component> sibling = SiblingAt(index); ++index) {
    if (const Ref<T> found = sibling.As<T>()) return found;
  }
  return {};
}

}  // namespace platform
