/*
 * Queues the roots of layout trees that are out of date and arranges them together later.
 * `MarkDirty` climbs from a changed object through the parents that arrange their children and
 * queues the object where that chain ends. `UpdateNow` empties the queue, running each tree for x
 * and then for y, parents before children. During that pass, controllers use `Measure` to merge
 * what the sources on an object ask for. The queue and the root in progress are shared state
 * without a lock.
 */
#include "platform/ui/layout.h"

#include <algorithm>

#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_rect.h"

namespace platform {
namespace {

// A layout tree is a controller's object and, level by level, the children that it arranges.
std::vector<Ref<Transform>> dirtyRoots;
// Set while a tree is being arranged. It turns away nested `UpdateNow` calls and marks for that
// same root.
Ref<Transform> rootInProgress;

template <class T, class Action>
void ForEachEnabled(const SceneObject& object, Action action) {
  for (std::size_t index = 0; index < object.componentCount(); ++index) {
    Component& component = object.component(index);
    if (T* match = component.enabled() ? dynamic_cast<T*>(&component) : nullptr) action(*match);
  }
}

bool ArrangesChildren(const SceneObject& object) {
  bool arranges = false;
  ForEachEnabled<LayoutController>(object, [&](LayoutController& each) { arranges |= each.arrangesChildren(); });
  return arranges;
}

// Controllers that size the object itself run before those that place its children, so the latter
// work with the new length. Children come after their parent for the same reason.
void ArrangeTree(const SceneObject& object, int axis) {
  for (const bool children : {false, true}) {
    ForEachEnabled<LayoutController>(object, [&](LayoutController& controller) {
      if (controller.arrangesChildren() == children) controller.Arrange(axis);
    });
  }
  if (!ArrangesChildren(object)) return;
  for (const Ref<Transform>& child : object.transform().children()) {
    if (child->object().activeSelf()) ArrangeTree(child->object(), axis);
  }
}

// At priority 0, 50 beats 20. A 30 at priority 1 then replaces it, and a later 80 at priority 0
// loses. Negative offers are ignored.
struct Answer {
  void Offer(float offered, int offeredPriority) {
    if (offered < 0 || (value && std::pair(offeredPriority, offered) < std::pair(priority, *value))) return;
    value = offered;
    priority = offeredPriority;
  }

  std::optional<float> value;
  int priority = 0;
};

}  // namespace

void LayoutController::Describe(Type<LayoutController>& type) { type.Base<Component>(); }

void LayoutController::MarkDirty() { layout::MarkDirty(object()); }

void LayoutController::OnLoaded() { UiRect::Of(object()); }

void LayoutElement::Describe(Type<LayoutElement>& type) {
  type.Base<Component>()
      .Field("min", &LayoutElement::min)
      .Field("preferred", &LayoutElement::preferred)
      .Field("flexible", &LayoutElement::flexible)
      .Field("ignoreLayout", &LayoutElement::ignoreLayout);
}

void LayoutElement::OnLoaded() { UiRect::Of(object()); }

void LayoutElement::OnEnable() { layout::MarkDirty(object()); }

void LayoutElement::OnDisable() { layout::MarkDirty(object()); }

void LayoutElement::OnFieldChanged() { layout::MarkDirty(object()); }

void SizeFitter::Describe(Type<SizeFitter>& type) {
  type.Base<LayoutController>().Field("width", &SizeFitter::width).Field("height", &SizeFitter::height);
}

// A layout group on the same object is one of the sources measured, so the rectangle can wrap its
// children.
void SizeFitter::Arrange(int axis) {
  if (Fits(axis)) UiRect::Of(object()).SetLength(axis, layout::Measure(object(), axis).preferred);
}

// The three answers are decided apart, so the minimum and the preferred length may come from
// different components.
LayoutSize layout::Measure(const SceneObject& object, int axis) {
  Answer min, preferred, flexible;
  ForEachEnabled<LayoutSource>(object, [&](LayoutSource& source) {
    const LayoutSize size = source.Measure(axis);
    min.Offer(size.min, source.layoutPriority());
    preferred.Offer(size.preferred, source.layoutPriority());
    flexible.Offer(size.flexible, source.layoutPriority());
  });
  const float least = min.value.value_or(0);
  // A minimum of 50 lifts a preferred 30 to 50.
  return {least, std::max(least, preferred.value.value_or(0)), flexible.value.value_or(0)};
}

void layout::MarkDirty(const SceneObject& object) {
  if (!object.activeInHierarchy()) return;
  Ref<Transform> root = object.transform();
  while (root->parent() && ArrangesChildren(root->parent()->object())) root = root->parent();
  // A mark for the root being arranged is dropped, or the tree could queue itself again without
  // end.
  if (root == rootInProgress || !root->GetComponent<LayoutController>()) return;
  if (std::find(dirtyRoots.begin(), dirtyRoots.end(), root) == dirtyRoots.end()) dirtyRoots.push_back(root);
}

void layout::UpdateNow() {
  if (rootInProgress) return;
  for (const Ref<Canvas>& canvas : Canvas::All()) canvas->Fit();
  // Arranging a tree may mark others, but only further down, so this ends.
  while (!dirtyRoots.empty()) {
    rootInProgress = dirtyRoots.front();
    dirtyRoots.erase(dirtyRoots.begin());
    // The root may have gone or been deactivated since it was marked.
    if (!rootInProgress || !rootInProgress->object().activeInHierarchy()) continue;
    log::Guard([] {
      for (const int axis : {0, 1}) ArrangeTree(rootInProgress->object(), axis);
    });
  }
  rootInProgress = nullptr;
}

}  // namespace platform
