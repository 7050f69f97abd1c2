/*
 * Helpers for vectors, rectangles, the transform tree and clip players. The vector functions map
 * between a plane and space and measure angles in degrees. The tree functions build on `AllChild`,
 * which returns a list of its own, so callers can change the tree while they walk it. `Break` and
 * `Sample` both work on the state of the player's default clip.
 */
#include "framework/core/extensions/engine_objects.h"

#include <algorithm>
#include <cmath>

#include "framework/core/values/side.h"
#include "platform/animation/clip_player.h"
#include "platform/data/strings.h"
#include "platform/ui/ui_rect.h"

namespace Ondrix::Extensions::ExtensionsEngine {
namespace {

using Utilities::Asix2;

// Throws when the player has no default clip. The result is a reference, so `Sample` changes the
// player's own state.
ClipState& DefaultState(ClipPlayer& player) {
  if (!player.clip) ThrowNullReference(typeid(Clip));
  return player.state(player.clip->name);
}

}  // namespace

Vector2 To2D(Vector3 vector, Asix2 plane, bool inverse) {
  const auto ordered = [inverse](float p, float q) { return inverse ? Vector2(q, p) : Vector2(p, q); };
  switch (plane) {
    case Asix2::XY: return ordered(vector.x, vector.y);
    case Asix2::XZ: return ordered(vector.x, vector.z);
    case Asix2::YZ: return ordered(vector.y, vector.z);
  }
  return Vector2(0);
}

Vector3 To3D(Vector2 vector, float z, Asix2 plane, bool inverse) {
  // Swapping first undoes the exchange made by `To2D`. In the XZ plane (1, 2, 3) inverts to (3,
  // 1), and with a `z` of 2 that comes back as (1, 2, 3).
  if (inverse) std::swap(vector.x, vector.y);
  switch (plane) {
    case Asix2::XY: return {vector.x, vector.y, z};
    case Asix2::XZ: return {vector.x, z, vector.y};
    case Asix2::YZ: return {z, vector.x, vector.y};
  }
  return Vector3(0);
}

Vector2 Rotate(Vector2 vector, float angle) {
  if (angle == 0) return vector;
  const float cosine = std::cos(angle * kDegreesToRadians);
  const float sine = std::sin(angle * kDegreesToRadians);
  return {vector.x * cosine - vector.y * sine, vector.x * sine + vector.y * cosine};
}

float Angle(Vector2 vector, bool negative) {
  const float length = glm::length(vector);
  // Rounding can push the quotient just past 1, where `acos` gives no number, hence the clamp. A
  // vector of almost no length counts as angle 0. For (0, -1) the result is 90, or 270 with
  // `negative`.
  const float angle = length < 1e-15f ? 0 : std::acos(std::clamp(vector.x / length, -1.0f, 1.0f)) * 57.29578f;
  return negative && vector.y < 0 ? 360 - angle : angle;
}

Rect Resize(const Rect& rect, Vector2 size) {
  // Moves the corner by half the growth: a 2 by 2 rectangle at (0, 0) made 4 by 4 starts at (-1,
  // -1).
  const Vector2 corner = rect.min() - (size - rect.size()) / 2.0f;
  return {corner.x, corner.y, size.x, size.y};
}

void DestroyChilds(Ref<Transform> transform, bool immediate) {
  for (const Ref<Transform>& child : AllChild(transform, false)) {
    // The callbacks of one child may have taken another along.
    if (!child) continue;
    immediate ? DestroyNow(child->object()) : Destroy(child->object());
  }
}

std::vector<Ref<Transform>> AllChild(Ref<Transform> transform, bool all) {
  if (!all) return transform->children();
  std::vector<Ref<Transform>> found = transform->object().GetComponentsInChildren<Transform>(Inactive::Include);
  // The search begins with the transform itself, which is not its own child.
  found.erase(found.begin());
  return found;
}

std::vector<Ref<Transform>> AndAllChild(Ref<Transform> transform, bool all) {
  std::vector<Ref<Transform>> found = AllChild(transform, all);
  found.insert(found.begin(), transform);
  return found;
}

Ref<Transform> GetChildByPath(Ref<Transform> transform, std::string_view path) {
  std::vector<std::string> names = strings::Split(strings::Replace(path, "\\", "/"), '/');
  // Dropping empty names lets doubled, leading and trailing slashes pass: "/A//B/" is looked up as
  // "A/B".
  std::erase(names, "");
  const Ref<Transform> found = transform->Find(strings::Join(names, "/"));
  return found != transform ? found : nullptr;
}

Ref<Transform> GetChildByName(Ref<Transform> transform, std::string_view name) {
  for (const Ref<Transform>& child : transform->children()) {
    if (child->name() == name) return child;
    // The search goes deep first, so a match below an early child wins over a later direct child.
    if (const Ref<Transform> found = GetChildByName(child, name)) return found;
  }
  return {};
}

void SetRelPosition(Ref<Transform> transform, Vector2 relative) {
  Ref<UiRect> parent;
  if (!SetupComponent(transform->parent(), parent)) return;
  transform->set_localPosition(Vector3(parent->rect().min() + parent->rect().size() * relative, 0));
}

void Break(Ref<ClipPlayer> player) {
  const ClipState& state = DefaultState(*player);
  player->set_enabled(false);
  player->Play(state.name);
  Sample(player, 0);
}

void Sample(Ref<ClipPlayer> player, float normalizedTime) {
  ClipState& state = DefaultState(*player);
  // The state is enabled just for this one sampling and ends disabled, whatever it was before.
  state.enabled = true;
  state.time = normalizedTime * state.length();
  player->Sample();
  state.enabled = false;
}

}  // namespace Ondrix::Extensions::ExtensionsEngine
