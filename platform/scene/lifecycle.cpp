/*
 * Holds the scene and the templates in one `world` and takes their components from loading to
 * destruction. Objects are made and filled, `FinishLoading` marks them loaded, and `Wake` finds
 * those that became active and runs their first callbacks. `Enable` queues a component for
 * `RunStarts`, which enters it into the per-frame lists. `Doom` only marks; `RunDestructions` runs
 * the last callbacks, then releases into a graveyard and frees that at the end. The work lists
 * hold refs that turn null on release, which is why loops test them again after callbacks.
 */
#include "platform/scene/lifecycle.h"

#include <algorithm>
#include <stdexcept>
#include <unordered_map>

#include "platform/scene/scheduler.h"

namespace platform {
namespace {

using Components = std::vector<Ref<Component>>;

struct World {
  // The owner of the objects, until `Release` moves them to `graveyard`. The other lists only
  // refer to them.
  std::unordered_map<const SceneObject*, std::unique_ptr<SceneObject>> objects;
  std::vector<Ref<Transform>> sceneRoots, templateRoots;

  // Waiting for `Start`. `isAwaitingStart_` keeps a component from being queued twice.
  Components unstarted;
  // Started components that override a per-frame callback, in the order they started. A disabled one keeps its place.
  Components fixedUpdating, updating, lateUpdating;

  // The components whose activity changes, of every `Wake` on the stack; kept to spare the allocation.
  Components waking;

  std::vector<Ref<SceneObject>> doomedObjects;
  Components doomedComponents;
  // Destroyed, but a callback further up the stack may still be using them.
  std::vector<std::unique_ptr<Object>> graveyard;
} world;

Components ComponentsUnder(SceneObject& root) { return root.GetComponentsInChildren<Component>(Inactive::Include); }

// A copy, so callbacks may change the tree while the caller walks it.
Components SceneComponents() {
  Components all;
  for (const Ref<Transform>& root : world.sceneRoots) {
    std::ranges::copy(ComponentsUnder(root->object()), std::back_inserter(all));
  }
  return all;
}

// By index, since a callback may add components.
template <class Action>
void ForEachComponent(SceneObject& object, Action action) {
  for (std::size_t index = 0; index < object.componentCount(); ++index) action(object.component(index));
}

}  // namespace

SceneObject& Lifecycle::MakeObject(std::string name, Ref<Transform> parent) {
  // A child shares its parent's home, so what is made under a template belongs to the templates
  // too.
  return Make(std::move(name), parent ? parent->object().home_ : SceneObject::Home::Scene, parent);
}

SceneObject& Lifecycle::MakeTemplateRoot(std::string name) {
  return Make(std::move(name), SceneObject::Home::Templates, {});
}

SceneObject& Lifecycle::Make(std::string name, SceneObject::Home home, Ref<Transform> parent) {
  auto* object = new SceneObject();
  world.objects[object].reset(object);
  object->name = std::move(name);
  object->home_ = home;

  Transform& transform = *object->AddComponent<Transform>();
  if (parent) transform.parent_ = parent;
  // Comes after home and parent are set, since they decide whether this is a parent's list of
  // children or one of the root lists.
  transform.siblings().emplace_back(transform);
  return *object;
}

// On an object still loading, the component is only stored, and `FinishLoading` calls it later. On
// a loaded one it catches up at once: `OnLoaded` first, then `Awake` and `OnEnable` if the object
// is active.
Component& Lifecycle::Attach(SceneObject& object, const TypeInfo& type) {
  std::unique_ptr<Component> created = type.Create<Component>();
  if (!created) throw ContentError("'" + type.fullName() + "' is abstract, or no component");
  Component& component = *object.components_.emplace_back(std::move(created));
  component.object_ = &object;
  component.type_ = &type;
  if (object.isLoaded_) {
    object.transform().MarkTreeChanged();
    component.isLoaded_ = true;
    component.OnLoaded();
    RefreshActivity(component);
  }
  return component;
}

void Lifecycle::FinishLoading(std::span<const Ref<SceneObject>> roots) {
  FinishLoading(roots, [](Component& component) { component.OnLoaded(); });
}

// Works in two passes. Objects count as loaded only after the first, and `MarkActivity` treats
// them as inactive until then, so no `OnLoaded` of that pass can wake a tree that is half ready.
// If one throws, the second pass does not run.
void Lifecycle::FinishLoading(std::span<const Ref<SceneObject>> roots, FunctionRef<void(Component&)> runOnLoaded) {
  for (const Ref<SceneObject>& root : roots) {
    for (const Ref<Component>& component : ComponentsUnder(*root)) {
      // The flag is set before the call, so a component met again in the second pass is not called
      // twice.
      if (component && !std::exchange(component->isLoaded_, true)) runOnLoaded(*component);
    }
  }
  for (const Ref<SceneObject>& root : roots) {
    root->Visit(Inactive::Include, [](SceneObject& object) {
      object.isLoaded_ = true;
      // Those that another's `OnLoaded` added.
      ForEachComponent(object, [](Component& component) {
        if (!std::exchange(component.isLoaded_, true)) component.OnLoaded();
      });
    });
    NotifyChildrenChanged(root->transform().parent());
  }
}

// A callback may wake more: that call works above `end`, and leaves the list as it found it.
void Lifecycle::Wake(std::span<const Ref<SceneObject>> roots) {
  // The list serves as a stack. If this call holds entries 0 to 2 and a callback wakes two more,
  // the nested call uses 3 and 4, then shrinks the list to three entries, and this loop goes on
  // where it was.
  const std::size_t start = world.waking.size();
  for (const Ref<SceneObject>& root : roots) MarkActivity(*root, world.waking);
  const std::size_t end = world.waking.size();
  for (std::size_t index = start; index < end; ++index) {
    // The ref is copied, since a nested call may grow the list and move its entries.
    if (const Ref<Component> component = world.waking[index]) RefreshActivity(*component);
  }
  world.waking.resize(start);
}

void Lifecycle::RefreshActivity(SceneObject& object) {
  const Ref<SceneObject> root = object;
  if (root) Wake({&root, 1});
}

// The whole tree is marked before any callback runs, so that each of them sees the final state.
void Lifecycle::MarkActivity(SceneObject& object, Components& affected) {
  const Ref<Transform> parent = object.transform().parent();
  // The parent's flag must be up to date here, which is why the walk goes from parents to
  // children.
  const bool isActive = object.isLoaded_ && object.activeSelf_ && !object.isTemplate() &&
                        (!parent || parent->object().activeInHierarchy_);
  // An unchanged object ends the descent, as nothing changes for its children either. With B
  // switched off under A, switching A off stops at B and never visits what lies below it.
  if (std::exchange(object.activeInHierarchy_, isActive) == isActive) return;
  for (const auto& component : object.components_) affected.emplace_back(*component);
  for (const Ref<Transform>& child : object.transform().children()) MarkActivity(child->object(), affected);
}

// Every callback may change what the next one finds.
void Lifecycle::RefreshActivity(Component& component) {
  if (component.isFinalized_) return;
  const SceneObject& object = component.object();
  // The flag is set first, so a nested refresh during `Awake` does not call it again. This does
  // not look at `enabled_`.
  if (object.activeInHierarchy_ && !std::exchange(component.isAwake_, true)) log::Guard([&] { component.Awake(); });
  // Disabling the component alone leaves its routines running.
  if (!object.activeInHierarchy_) component.StopAllRoutines();

  // Read only after `Awake`, which may have disabled the component, switched off its object or
  // destroyed it.
  const bool isLive = object.activeInHierarchy_ && component.enabled_ && !component.isFinalized_;
  // Makes `OnEnable` and `OnDisable` alternate. If `Awake` changed `enabled` and a nested call
  // already brought `isLive_` up to date, nothing is left to do here.
  if (std::exchange(component.isLive_, isLive) == isLive) return;
  if (isLive) {
    Enable(component);
  } else {
    log::Guard([&] { component.OnDisable(); });
  }
}

void Lifecycle::Enable(Component& component) {
  // Switched off and on again before its start, a component is still waiting and keeps its one
  // place in the queue.
  if (!component.hasStarted_ && !std::exchange(component.isAwaitingStart_, true)) {
    world.unstarted.emplace_back(component);
  }
  log::Guard([&] { component.OnEnable(); });
}

void Lifecycle::RunStarts() {
  // A start may make more components, which start in this pass too.
  for (std::size_t index = 0; index < world.unstarted.size(); ++index) {
    // Fetched anew by index, because a `Start` may grow the list and move it.
    Component* component = world.unstarted[index].get();
    if (!component) continue;
    // Cleared even if the component is not live and gets skipped, so that the next `Enable` queues
    // it again.
    component->isAwaitingStart_ = false;
    if (!component->isLive_) continue;

    component->hasStarted_ = true;
    const TypeInfo::PerFrameCallbacks& overrides = component->type().overrides();
    // Listed before `Start` runs, so one that throws there still gets its per-frame callbacks.
    // `hasStarted_` ensures it is listed once.
    if (overrides.fixedUpdate) world.fixedUpdating.emplace_back(component);
    if (overrides.update) world.updating.emplace_back(component);
    if (overrides.lateUpdate) world.lateUpdating.emplace_back(component);
    log::Guard([&] { component->Start(); });
  }
  world.unstarted.clear();
}

void Lifecycle::RunFixedUpdates() { RunPerFrame(world.fixedUpdating, &Component::FixedUpdate); }

void Lifecycle::RunUpdates() { RunPerFrame(world.updating, &Component::Update); }

void Lifecycle::RunLateUpdates() { RunPerFrame(world.lateUpdating, &Component::LateUpdate); }

// The loop relies on the lists growing only in `RunStarts`: components made by a callback wait
// there and do not disturb it.
void Lifecycle::RunPerFrame(Components& components, void (Component::*callback)()) {
  bool hasGaps = false;
  for (const Ref<Component>& ref : components) {
    Component* component = ref.get();
    hasGaps |= !component;
    if (component && component->isLive_) log::Guard([&] { (component->*callback)(); });
  }
  // Removed after the loop, so no entry is skipped, and the order of the rest is kept. One
  // destroyed after its turn is noticed on the next run.
  if (hasGaps) std::erase_if(components, [](const Ref<Component>& component) { return !component; });
}

void Lifecycle::NotifyParentChanged(SceneObject& object, bool keptWorldPose) {
  if (!object.isLoaded_) return;
  ForEachComponent(object,
                   [&](Component& component) { log::Guard([&] { component.OnParentChanged(keptWorldPose); }); });
  const auto& children = object.transform().children();
  // By index against the current size, as a callback may add or remove children.
  for (std::size_t index = 0; index < children.size(); ++index) {
    NotifyParentChanged(children[index]->object(), keptWorldPose);
  }
}

void Lifecycle::NotifyChildrenChanged(Ref<Transform> parent) {
  // A root has no parent to tell, and one still loading is not told.
  if (!parent || !parent->object().isLoaded_) return;
  parent->MarkTreeChanged();
  ForEachComponent(parent->object(), [](Component& component) { log::Guard([&] { component.OnChildrenChanged(); }); });
}

void Lifecycle::NotifyPause(bool isPaused) {
  for (const Ref<Component>& component : SceneComponents()) {
    // Tests `isAwake_`, not `isLive_`, so disabled components that woke are told too. One
    // destroyed by an earlier callback is null by now.
    if (component && component->isAwake_) log::Guard([&] { component->OnPause(isPaused); });
  }
}

void Lifecycle::NotifyQuit() {
  for (const Ref<Component>& component : SceneComponents()) {
    if (component && component->isAwake_) log::Guard([&] { component->OnQuit(); });
  }
}

void Lifecycle::KeepAcrossLoads(SceneObject& object) {
  // Becomes a root first, because `ClearScene` looks at the flag on roots only.
  object.transform().SetParent(nullptr);
  object.survivesLoads_ = true;
}

void Lifecycle::Doom(SceneObject& object) {
  if (!std::exchange(object.isDoomed_, true)) world.doomedObjects.emplace_back(object);
}

void Lifecycle::Doom(Component& component) {
  if (&component == &component.transform()) {
    throw std::invalid_argument("the transform of '" + component.name() + "' cannot be destroyed; destroy its object");
  }
  // May list a component twice; `Finalize` returns at once the second time.
  world.doomedComponents.emplace_back(component);
}

bool Lifecycle::IsMarked(const SceneObject& object) { return object.isDoomed_; }

bool Lifecycle::IsMarked(const Component& component) {
  return std::ranges::find(world.doomedComponents, &component, &Ref<Component>::get) != world.doomedComponents.end();
}

void Lifecycle::RunDestructions() {
  // All callbacks first, also of what they doom in turn, so that each still finds the others.
  std::size_t nextComponent = 0, nextObject = 0;
  // Both lists may grow during the loop. Components waiting there are taken before the next
  // object.
  while (nextComponent < world.doomedComponents.size() || nextObject < world.doomedObjects.size()) {
    if (nextComponent < world.doomedComponents.size()) {
      if (const Ref<Component> component = world.doomedComponents[nextComponent++]) Finalize(*component);
    } else if (const Ref<SceneObject> object = world.doomedObjects[nextObject++]) {
      FinalizeTree(*object);
    }
  }
  // The lists are swapped for empty ones, so what is doomed from here on waits for the next call.
  for (const Ref<Component>& component : std::exchange(world.doomedComponents, {})) {
    if (component) DestroyNow(*component);
  }
  for (const Ref<SceneObject>& object : std::exchange(world.doomedObjects, {})) {
    // With a parent and its child both doomed, releasing the parent releases the child, whose ref
    // is then null.
    if (object) DestroyNow(*object);
  }
  // Frees the memory at the end of the scope. The shared list is empty by then, so a destructor
  // that buries more does not alter the one being freed.
  const auto buried = std::exchange(world.graveyard, {});
}

void Lifecycle::DestroyNow(SceneObject& object) {
  const Ref<SceneObject> alive = object;
  object.isDoomed_ = true;
  FinalizeTree(object);
  // A callback may have destroyed the object already, and then it must not be released twice.
  if (!alive) return;
  // Read while the object is still in place. The parent is told last, so its callbacks find the
  // child gone.
  const Ref<Transform> parent = object.transform().parent();
  std::erase(object.transform().siblings(), &object.transform());
  Release(object);
  NotifyChildrenChanged(parent);
}

void Lifecycle::DestroyNow(Component& component) {
  const Ref<Component> alive = component;
  // Marked first, so `IsMarked` holds during its callbacks and a transform is refused before
  // anything happens. The entry stays listed, but is null after `Release` and gets skipped.
  Doom(component);
  Finalize(component);
  if (alive) Release(component);
}

void Lifecycle::Finalize(Component& component) {
  // Set before the routines stop, since `StartRoutine` refuses a finalized component: nothing new
  // can start while the old ones end.
  if (std::exchange(component.isFinalized_, true)) return;
  component.StopAllRoutines();
  if (std::exchange(component.isLive_, false)) log::Guard([&] { component.OnDisable(); });
  // One that never woke gets no `OnDestroy`.
  if (component.isAwake_) log::Guard([&] { component.OnDestroy(); });
}

// Again and again, since the callbacks may put more into the tree. What they move out of it is spared.
void Lifecycle::FinalizeTree(SceneObject& object) {
  const Ref<SceneObject> root = object;
  // Ends with a pass that finds nothing. If three components add one more in their callbacks, the
  // passes find 3, 1 and 0.
  for (bool foundMore = true; foundMore && root;) {
    foundMore = false;
    for (const Ref<Component>& component : ComponentsUnder(object)) {
      if (!component || component->isFinalized_ || !component->object().isDoomed()) continue;
      foundMore = true;
      Finalize(*component);
    }
  }
}

void Lifecycle::Release(Component& component) {
  auto& components = component.object().components_;
  const auto owner = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
  component.transform().MarkTreeChanged();
  component.Retire();
  // Moved out before the slot is erased, so erasing does not delete the component and its address
  // stays valid until the graveyard is emptied.
  world.graveyard.push_back(std::move(*owner));
  components.erase(owner);
}

// Goes through the children first. The components stay with their object and are freed along with
// it.
void Lifecycle::Release(SceneObject& object) {
  for (const Ref<Transform>& child : std::exchange(object.transform().children_, {})) Release(child->object());
  for (const auto& component : object.components_) component->Retire();
  object.Retire();
  // Code still running on the stack now finds the object inactive, and notifications pass it by.
  object.activeInHierarchy_ = false;
  object.isLoaded_ = false;
  world.graveyard.push_back(std::move(world.objects.extract(&object).mapped()));
}

void Lifecycle::ClearScene() {
  for (const Ref<Transform>& root : world.sceneRoots) {
    // Roots that are still loading are left alone. `Doom` only marks, so the list does not change
    // during this loop.
    if (root->object().isLoaded_ && !root->object().survivesLoads_) Doom(root->object());
  }
  RunDestructions();
}

void Lifecycle::Shutdown() {
  // Repeated, since an `OnDestroy` may make new roots. Objects that survive loads go too.
  while (!world.sceneRoots.empty()) {
    for (const Ref<Transform>& root : world.sceneRoots) Doom(root->object());
    RunDestructions();
  }
  scheduler::Shutdown();
  // Templates are never active, so their components get no `OnDisable` or `OnDestroy` that could
  // make more, and one round will do.
  for (const Ref<Transform>& root : world.templateRoots) Doom(root->object());
  RunDestructions();
}

// The siblings of an object without a parent.
std::vector<Ref<Transform>>& Lifecycle::rootsBeside(const SceneObject& object) {
  return object.isTemplate() ? world.templateRoots : world.sceneRoots;
}

const std::vector<Ref<Transform>>& Lifecycle::sceneRoots() { return world.sceneRoots; }

}  // namespace platform
