#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/scene/scene_object.h"

namespace platform {

// Owns every object and runs the callbacks of their components. Only the engine's loop and its loaders use it.
class Lifecycle {
 public:
  // Loading and copying: make all objects and components, fill their fields, then `FinishLoading` and `Wake`.
  // Until then nothing is called on them, and `SetActive` and `set_enabled` only store the flag.
  static SceneObject& MakeObject(std::string name, Ref<Transform> parent);
  static SceneObject& MakeTemplateRoot(std::string name);
  // Runs `OnLoaded` through these trees, and passes on what it throws.
  static void FinishLoading(std::span<const Ref<SceneObject>> roots);
  // Leaves the call to `runOnLoaded`, which may know where the component was written.
  static void FinishLoading(std::span<const Ref<SceneObject>> roots, FunctionRef<void(Component&)> runOnLoaded);
  // Runs `Awake` and `OnEnable`, component by component, for the active objects in hierarchy order.
  static void Wake(std::span<const Ref<SceneObject>> roots);
  // Destroys at once every root that is loaded and does not survive loads. Not for use inside a callback.
  static void ClearScene();

  // The steps of a frame.
  static void RunStarts();
  static void RunFixedUpdates();
  static void RunUpdates();
  static void RunLateUpdates();
  static void RunDestructions();

  static void NotifyPause(bool isPaused);
  static void NotifyQuit();
  // Destroys everything, templates too.
  static void Shutdown();

  // What objects, transforms and components report.
  static Component& Attach(SceneObject& object, const TypeInfo& type);
  static void RefreshActivity(SceneObject& object);
  static void RefreshActivity(Component& component);
  static void NotifyParentChanged(SceneObject& object, bool keptWorldPose);
  static void NotifyChildrenChanged(Ref<Transform> parent);
  static void KeepAcrossLoads(SceneObject& object);
  static void Doom(SceneObject& object);
  static void Doom(Component& component);
  // Whether `Destroy` was called on this very one, whatever becomes of what holds it.
  static bool IsMarked(const SceneObject& object);
  static bool IsMarked(const Component& component);
  static void DestroyNow(SceneObject& object);
  static void DestroyNow(Component& component);

  static std::vector<Ref<Transform>>& rootsBeside(const SceneObject& object);
  static const std::vector<Ref<Transform>>& sceneRoots();

 private:
  static SceneObject& Make(std::string name, SceneObject::Home home, Ref<Transform> parent);
  static void MarkActivity(SceneObject& object, std::vector<Ref<Component>>& affected);
  static void RunPerFrame(std::vector<Ref<Component>>& components, void (Component::*callback)());
  static void Enable(Component& component);
  static void Finalize(Component& component);
  static void FinalizeTree(SceneObject& object);
  static void Release(Component& component);
  static void Release(SceneObject& object);
};

}  // namespace platform
