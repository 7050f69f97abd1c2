/*
 * Keeps a list of clickable things and picks the one that a tap reaches. `Click` and `Cast` share
 * the search in `Nearest` and differ in the filter they give it. The search passes over entries
 * whose object is gone, but they stay listed until `Vacuum` or `Remove`.
 */
#include "framework/ui/controls/clickables.h"

#include <algorithm>

#include "platform/scene/transform.h"

namespace Ondrix::Controls {

void Clickables::Set(Ref<IClickable> item) {
  if (std::ranges::find(all, item) == all.end()) all.push_back(item);
}

void Clickables::Remove(Ref<IClickable> item) {
  const auto found = std::ranges::find(all, item);
  if (found != all.end()) all.erase(found);
}

void Clickables::Vacuum() {
  std::erase_if(all, [](const Ref<IClickable>& item) { return !item; });
}

void Clickables::Click(Vector2 position, float camSize) {
  if (const Ref<IClickable> chosen = Nearest(position, camSize, {})) chosen->OnClick(controlMode);
}

Ref<IClickable> Clickables::Nearest(Vector2 position, float camSize,
                                    const std::function<bool(const Ref<IClickable>&)>& filter) const {
  // A `camSize` of 50 gives a radius of 5.
  const float radius = camSize * 0.1f;
  Ref<IClickable> nearest;
  float nearestDistance = 0;
  for (const Ref<IClickable>& item : all) {
    if (!item || (filter && !filter(item)) || !item->IsAvaliableForClick(controlMode)) continue;
    const float distance = glm::distance(item->position(), position);
    // A distance that is not a number fails `<=`, so the negated test skips it too.
    if (!(distance <= radius) || (nearest && distance >= nearestDistance)) continue;
    nearest = item;
    nearestDistance = distance;
  }
  return nearest;
}

Vector2 TransformClickable::position() const { return transform ? Vector2(transform->position()) : Vector2(0); }

bool TransformClickable::IsAvaliableForClick(ControlMode mode) const {
  return transform && (!isAvaliableForClick || isAvaliableForClick(mode));
}

}  // namespace Ondrix::Controls
