#pragma once

#include <string_view>
#include <vector>

#include "framework/vocabulary.h"
#include "platform/base/geometry.h"
#include "platform/scene/scene_object.h"

namespace platform {
class ClipPlayer;
}

namespace Ondrix::Utilities {
enum class Asix2;
}

namespace Ondrix::Extensions::ExtensionsEngine {

// `inverse` exchanges the two coordinates of the plane.
Vector2 To2D(Vector3 vector, Utilities::Asix2 plane, bool inverse = false);
// `z` is the distance from the plane.
Vector3 To3D(Vector2 vector, float z, Utilities::Asix2 plane, bool inverse = false);

inline Vector3 Scale(Vector3 vector, float x, float y, float z) { return vector * Vector3(x, y, z); }
inline Vector2 Scale(Vector2 vector, float x, float y) { return vector * Vector2(x, y); }
inline Vector3 Multiply(Vector3 left, Vector3 right) { return left * right; }
inline Vector2 WithMagnitude(Vector2 vector, float length) { return Normalized(vector) * length; }
inline bool IsEmpty(Vector2 vector) { return vector == Vector2(0); }
inline bool IsEmpty(Vector3 vector) { return vector == Vector3(0); }

// Counter-clockwise.
Vector2 Rotate(Vector2 vector, float angle);
// From +X, up to 180. With `negative` it goes on counter-clockwise to 360.
float Angle(Vector2 vector, bool negative = false);

// Keeps the centre.
Rect Resize(const Rect& rect, Vector2 size);
inline Rect Resize(const Rect& rect, float width, float height) { return Resize(rect, Vector2(width, height)); }

void DestroyChilds(Ref<Transform> transform, bool immediate = false);
// With `all`, each child is followed by its descendants.
std::vector<Ref<Transform>> AllChild(Ref<Transform> transform, bool all = true);
std::vector<Ref<Transform>> AndAllChild(Ref<Transform> transform, bool all = true);
// Either slash separates the names. Neither search ever gives `transform` itself.
Ref<Transform> GetChildByPath(Ref<Transform> transform, std::string_view path);
Ref<Transform> GetChildByName(Ref<Transform> transform, std::string_view name);
inline void Reset(Ref<Transform> transform) { transform->ResetLocal(); }
// In fractions of the parent's rectangle. Does nothing when there is none.
void SetRelPosition(Ref<Transform> transform, Vector2 relative);
inline void SetRelPosition(Ref<Transform> transform, float x, float y) { SetRelPosition(transform, Vector2(x, y)); }
using platform::Destroy;

// An object, or the object of a component. Empty when either is missing or destroyed.
inline Ref<SceneObject> ObjectOf(Ref<SceneObject> object) { return object; }
inline Ref<SceneObject> ObjectOf(Ref<Component> component) { return component ? &component->object() : nullptr; }

// These three take whatever `ObjectOf` takes, and find nothing on an object that is gone.
template <class C, class Holder>
Ref<C> GetOrAddComponent(Holder&& holder) {
  const Ref<SceneObject> object = ObjectOf(holder);
  if (!object) return {};
  const Ref<C> found = object->GetComponent<C>();
  return found ? found : object->AddComponent<C>();
}

template <class T, class Holder>
bool SetupComponent(Holder&& holder, Ref<T>& component) {
  const Ref<SceneObject> object = ObjectOf(holder);
  component = object ? object->GetComponent<T>() : nullptr;
  return static_cast<bool>(component);
}

// The object first, then its active descendants.
template <class T, class Holder>
bool SetupChildComponent(Holder&& holder, Ref<T>& component) {
  const Ref<SceneObject> object = ObjectOf(holder);
  component = object ? object->GetComponentInChildren<T>() : nullptr;
  return static_cast<bool>(component);
}

// Disables the player and leaves the objects in the first pose of its default clip.
void Break(Ref<ClipPlayer> player);
// Poses the objects at that fraction of the default clip.
void Sample(Ref<ClipPlayer> player, float normalizedTime);

}  // namespace Ondrix::Extensions::ExtensionsEngine
