#pragma once

#include "framework/runtime/base_behaviour.h"
#include "framework/runtime/content/live_context.h"

namespace Ondrix::ContentManager {

// Content that is parked in the reserve when it is killed.
class IReserved {
 public:
  virtual ~IReserved() = default;

  // Brings it back to its starting state.
  virtual void Rollout() = 0;
};

// A piece of content that lives in a context and remembers the template it was emitted from.
class ContextedBehaviour : public BaseBehaviour, public ILiveContexted {
 public:
  static void Describe(Type<ContextedBehaviour>& type);
  // Initialises those that were placed in the first scene. They join no context.
  static void InitializeOnLoad();

  // Empty for a template, and for an object that was placed in a scene.
  Ref<SceneObject> original() const { return _original; }

  // An override calls the base.
  void Initialize() override;
  virtual void OnKill() {}
  // Parks or destroys the whole object.
  void Kill() final;
  // True for itself, for copies of one template, and for a template and its copy.
  bool EqualContent(Ref<ILiveContexted> other) const final;

  bool isInitialized = false;

 protected:
  ContextedBehaviour() = default;

 private:
  friend class AssetManager;

  Ref<SceneObject> _original;
};

// Widens a condition on `L` to all content: what is no `L` fails it.
template <std::derived_from<ContextedBehaviour> L>
Condition<ContextedBehaviour> OfType(Condition<L> condition) {
  return [condition = std::move(condition)](ContextedBehaviour& content) {
    L* typed = dynamic_cast<L*>(&content);
    return typed && (!condition || condition(*typed));
  };
}

}  // namespace Ondrix::ContentManager
