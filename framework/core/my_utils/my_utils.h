#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "framework/core/extensions/engine_objects.h"
#include "platform/system/date.h"

namespace platform {
class UiRect;
}

namespace MyUtils {

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

namespace DateTimeExtensions {

// The midnight that began the week.
DateTime StartOfWeek(DateTime moment, DayOfWeek firstDay);

}  // namespace DateTimeExtensions

namespace RectTransformUtils {

// False when there is no rectangle, except that a transform without one throws `std::bad_cast`.
bool RectTransFillEntireScreen(Ref<UiRect> rect);
bool RectTransFillEntireScreen(Ref<SceneObject> object);
bool RectTransFillEntireScreen(Ref<Transform> transform);

}  // namespace RectTransformUtils

// A counter's text: "999", "1.500k", "2.500m", "1.000b".
std::string FormattedValue(int value);

// Weeks begin on Sunday in the one culture that the game formats in.
inline DateTime GetFirstDayOfWeek(DateTime moment, DayOfWeek firstDay = DayOfWeek::Sunday) {
  return DateTimeExtensions::StartOfWeek(moment, firstDay);
}

inline void DestroyChilds(Ref<Transform> transform) { Ondrix::Extensions::ExtensionsEngine::DestroyChilds(transform); }

// An unknown name is logged and changes nothing.
void ChangeLayersRecursively(Ref<Transform> transform, std::string_view layerName);

// All four searches include inactive objects. Only this one leaves out the transform's own object.
template <class T>
void FindComponentInChildAllRecursively(Ref<Transform> transform, std::vector<Ref<T>>& found) {
  for (const Ref<Transform>& child : transform->children()) {
    const Ref<T> component = child->GetComponent<T>();
    if (component && std::ranges::find(found, component) == found.end()) found.push_back(component);
    FindComponentInChildAllRecursively(child, found);
  }
}

template <class T>
Ref<T> FindComponentInChildRecursively(Ref<Transform> transform) {
  return transform->object().GetComponentInChildren<T>(Inactive::Include);
}

template <class T>
Ref<T> FindComponentInParentRecursively(Ref<Transform> transform) {
  return transform ? transform->object().GetComponentInParent<T>() : nullptr;
}

// The nearest comes first.
template <class T>
void FindComponentInParentAllRecursively(Ref<Transform> transform, std::vector<Ref<T>>& found) {
  for (; transform; transform = transform->parent()) {
    if (const Ref<T> component = transform->GetComponent<T>()) found.push_back(component);
  }
}

}  // namespace MyUtils
