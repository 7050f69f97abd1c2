/*
 * Finds the point at which to tap an object, and lists what the screen shows. Both judge an object
 * by the centre of its screen rectangle: it can be reached if it is visible and a hit test there
 * finds it. `TapPoint` throws the reason when that fails, while `ScreenItems` just reports the
 * object as not pressable.
 */
#include "tools/driver/screen_items.h"

#include <fmt/format.h>

#include <cmath>
#include <stdexcept>

#include "platform/content/value_path.h"
#include "platform/scene/scene.h"
#include "platform/text/text.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/pressable.h"

namespace driver {
namespace {

using namespace platform;

Vector2 CenterOf(const SceneObject& object) { return ui::ScreenRect(object).center(); }

bool IsReachable(const SceneObject& object) { return ui::IsVisible(object) && ui::IsHitAt(object, CenterOf(object)); }

// Several pages may each have an element of one name; the one that the player can reach is meant.
Ref<SceneObject> FindNamed(std::string_view name) {
  Ref<SceneObject> found;
  scene::Visit(Inactive::Skip, [&](SceneObject& object) {
    // The first match is kept even if hidden, so that `TapPoint` can say so and not claim that
    // there is none. A later visible match replaces it only while the one held cannot be reached.
    if (object.name == name && (!found || (!IsReachable(*found) && ui::IsVisible(object)))) found = object;
  });
  return found;
}

template <class T>
bool HasLive(const SceneObject& object) {
  for (std::size_t index = 0; index < object.componentCount(); ++index) {
    const Component& component = object.component(index);
    // The search goes on past a disabled component, as a live one of the same type may follow.
    if (component.isActiveAndEnabled() && dynamic_cast<const T*>(&component)) return true;
  }
  return false;
}

bool TakesPresses(const SceneObject& object) {
  return HasLive<PointerDownHandler>(object) || HasLive<PointerClickHandler>(object);
}

bool CanBePressed(const SceneObject& object) {
  const Ref<Pressable> pressable = object.GetComponent<Pressable>();
  // A `Pressable` is not required, but one that is there must be interactable.
  return TakesPresses(object) && (!pressable || pressable->IsInteractable()) && IsReachable(object);
}

std::string OwnText(const SceneObject& object) {
  return HasLive<Text>(object) && ui::IsVisible(object) ? object.GetComponent<Text>()->text() : "";
}

std::string FirstTextWithin(SceneObject& object) {
  std::string text;
  object.Visit(Inactive::Skip, [&](SceneObject& part) {
    // The visit runs to its end; once a text is found, the remaining parts are passed over.
    if (text.empty()) text = OwnText(part);
  });
  return text;
}

Json Rounded(const Rect& rect) {
  return {std::lround(rect.x), std::lround(rect.y), std::lround(rect.width), std::lround(rect.height)};
}

}  // namespace

Vector2 TapPoint(std::string_view target) {
  // `#Play` looks for an object named `Play`; without the `#` the target is read as a path.
  const Ref<SceneObject> object = target.starts_with('#') ? FindNamed(target.substr(1)) : ObjectAtPath(target);
  if (!object) throw std::runtime_error(fmt::format("{} names no active object", target));
  if (!ui::IsVisible(*object)) throw std::runtime_error(fmt::format("{} is hidden", target));

  const Vector2 center = CenterOf(*object);
  if (ui::IsHitAt(*object, center)) return center;
  // Asks what does take a press at that point, to name it in the error; null means that nothing
  // does.
  const Ref<SceneObject> cover = ui::HitTest(center);
  throw std::runtime_error(cover ? fmt::format("{} is covered by {}", target, cover->Path())
                                 : fmt::format("{} takes no press at its centre", target));
}

Json ScreenItems() {
  Json items = Json::array();
  scene::Visit(Inactive::Skip, [&](SceneObject& object) {
    const bool isElement = TakesPresses(object) && ui::IsVisible(object);
    const std::string text = isElement ? FirstTextWithin(object) : OwnText(object);
    // An element is listed even without a text, any other object only for a text of its own.
    if (!isElement && text.empty()) return;
    items.push_back({{"name", object.name},
                     {"text", text},
                     {"rect", Rounded(ui::ScreenRect(object))},
                     {"pressable", CanBePressed(object)}});
  });
  return items;
}

}  // namespace driver
