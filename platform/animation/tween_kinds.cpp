/*
 * Builds the ready-made tweens for transforms, cameras, graphics and canvas groups. Apart from
 * `Float`, each one comes down to a callable that reads a starting value and one that writes the
 * state for a given progress; `Start` joins them in a closure that `StartTween` drives. `Change`
 * covers the common case of one property blended from its current value to a fixed end. Paths and
 * shakes instead prepare a list of timed waypoints and look up a point on it at every step.
 */
#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/animation/key_span.h"
#include "platform/animation/running_tween.h"
#include "platform/render/camera.h"
#include "platform/scene/transform.h"
#include "platform/system/random.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"

namespace platform::tween {
namespace {

// `begin(target)` is called at the first step. What it gives is handed to every `apply(target, start, progress)`.
template <class T, class Begin, class Apply>
Tween Start(Ref<T> target, float seconds, Begin begin, Apply apply) {
  // Holds a copy even where `begin` gives a reference, as a pointer to a field does: later steps
  // must blend from the old value, not from the one they have just written.
  std::optional<std::remove_cvref_t<std::invoke_result_t<Begin, T&>>> start;
  return StartTween(*target, seconds, [=](float progress) mutable {
    // Read at the first step and not at creation, so whatever moves the target in between becomes
    // part of the start.
    if (!start) start = std::invoke(begin, *target);
    apply(*target, *start, progress);
  });
}

// Overshoots with the ease, and ends exactly on `to`.
template <class V>
V Mix(const V& from, const V& to, float progress) {
  // The sum below can miss `to` by rounding: from 100000000 to 1, the float difference rounds to
  // -100000000 and the result would be 0.
  if (progress == 1) return to;
  // Blending the four components one by one would not keep a quaternion at unit length.
  if constexpr (std::same_as<V, Quaternion>) {
    return Slerp(from, to, progress);
  } else {
    // Progress outside 0 to 1 is not clamped: from 10 to 20, a progress of 1.1 gives 21.
    return from + (to - from) * progress;
  }
}

template <class T, class Get, class Set, class V>
Tween Change(Ref<T> target, Get get, Set set, V to, float seconds) {
  return Start(target, seconds, get,
               [set, to](T& self, const V& from, float progress) { std::invoke(set, self, Mix(from, to, progress)); });
}

// For a plain field: the member pointer itself serves as the getter, since `std::invoke` on it
// yields the field, and only the setter needs a lambda.
template <class T>
Tween Change(Ref<T> target, float T::* member, float to, float seconds) {
  return Change(target, member, [member](T& self, float value) { self.*member = value; }, to, seconds);
}

// Reads the whole position again at every step and replaces one component, so that `MoveX` and
// `MoveY` can run on the same target together.
Tween MoveAlong(int axis, Ref<Transform> target, float to, float seconds) {
  const auto set = [axis](Transform& self, float value) {
    Vector3 position = self.position();
    position[axis] = value;
    self.set_position(position);
  };
  return Change(target, [axis](Transform& self) { return self.position()[axis]; }, set, to, seconds);
}

// Times have no fixed unit, because `PointAlong` scales progress by the last one: a path counts
// distance, a shake counts swings.
struct Waypoint {
  float time;
  Vector3 point;
};

// The waypoints' times start at 0.
Vector3 PointAlong(const std::vector<Waypoint>& way, float progress, Ease leg) {
  // With a last time of 8, a progress of 0.5 looks up time 4. The list must not be empty; both
  // builders put in a first waypoint.
  const KeySpan span = FindKeySpan(way, progress * way.back().time);
  return Lerp(way[span.from].point, way[span.to].point, Eased(leg, span.fraction));
}

// Gives one peak in the middle of each swing, between a rest at the start and one at the end. For
// 0.5 seconds and a vibrato of 10 there are 5 swings, with peaks at 0.5, 1.5 and so on to 4.5, and
// rest at 5. With `fadeOut` those peaks have 1, 0.8, 0.6, 0.4 and 0.2 of the strength.
std::vector<Waypoint> Swings(float seconds, const Shake& shake) {
  random::Generator& chance = random::cosmetic();
  const float count = std::max(2.0f, std::round(seconds * static_cast<float>(shake.vibrato)));
  std::vector<Waypoint> way{{0, {}}};
  Vector3 direction = Normalized(chance.OnSphere() * shake.strength);
  for (int index = 0; index < static_cast<int>(count); ++index) {
    const auto swing = static_cast<float>(index);
    way.push_back({swing + 0.5f, direction * shake.strength * (shake.fadeOut ? 1 - swing / count : 1)});
    const Quaternion stray = AngleAxis(chance.Range(-shake.randomness, shake.randomness), chance.OnSphere());
    // Each swing goes roughly opposite to the last, turned by a random stray. The sign is 1 for an
    // axis with strength and 0 for one without, so a strength of (3, 0, 1) keeps the stray from
    // leaking into y.
    direction = Normalized(stray * -direction * glm::sign(glm::abs(shake.strength)));
  }
  way.push_back({count, {}});
  return way;
}

}  // namespace

Tween Move(Ref<Transform> target, Vector3 to, float seconds) {
  return Change(target, &Transform::position, &Transform::set_position, to, seconds);
}

Tween MoveX(Ref<Transform> target, float to, float seconds) { return MoveAlong(0, target, to, seconds); }
Tween MoveY(Ref<Transform> target, float to, float seconds) { return MoveAlong(1, target, to, seconds); }
Tween MoveZ(Ref<Transform> target, float to, float seconds) { return MoveAlong(2, target, to, seconds); }

Tween LocalMove(Ref<Transform> target, Vector3 to, float seconds) {
  return Change(target, &Transform::localPosition, &Transform::set_localPosition, to, seconds);
}

// Uses the distance travelled as time, which gives long and short legs the same speed. From (0, 0,
// 0) through (3, 0, 0) to (3, 4, 0) the times are 0, 3 and 7, so half the progress lies 0.5 into
// the second leg.
Tween Path(Ref<Transform> target, std::vector<Vector3> points, float seconds) {
  const auto measure = [points = std::move(points)](Transform& self) {
    std::vector<Waypoint> way{{0, self.position()}};
    for (const Vector3& point : points)
      way.push_back({way.back().time + glm::distance(way.back().point, point), point});
    return way;
  };
  return Start(target, seconds, measure, [](Transform& self, const std::vector<Waypoint>& way, float progress) {
    self.set_position(PointAlong(way, progress, Ease::Linear));
  });
}

Tween Scale(Ref<Transform> target, Vector3 to, float seconds) {
  return Change(target, &Transform::localScale, &Transform::set_localScale, to, seconds);
}

// Full turns in `angles` are lost once they become a single quaternion.
Tween Rotate(Ref<Transform> target, Vector3 angles, float seconds) {
  return Change(target, &Transform::rotation, &Transform::set_rotation, FromEuler(angles), seconds);
}

Tween LocalRotate(Ref<Transform> target, Vector3 angles, float seconds) {
  return LocalRotateTo(target, FromEuler(angles), seconds);
}

Tween LocalRotateTo(Ref<Transform> target, Quaternion to, float seconds) {
  return Change(target, &Transform::localRotation, &Transform::set_localRotation, to, seconds);
}

// Aims anew at every step, because the target may be carried along while it turns.
Tween LookAt(Ref<Transform> target, Vector3 point, float seconds) {
  return Start(target, seconds, &Transform::localRotation, [point](Transform& self, Quaternion from, float progress) {
    // Setting the world rotation first lets the transform work out the matching local one, which
    // the next line reads back and blends. The order matters: the second call replaces the full
    // aim with the partial one.
    self.set_rotation(LookRotation(point - self.position()));
    self.set_localRotation(Mix(from, self.localRotation(), progress));
  });
}

Tween ShakePosition(Ref<Transform> target, float seconds, Shake shake) {
  // The swings are drawn when the tween is created, but `rest` is read at the first step. Offsets
  // are added to `rest`, not to the current position, so they do not pile up.
  const auto apply = [way = Swings(seconds, shake)](Transform& self, Vector3 rest, float progress) {
    self.set_localPosition(rest + PointAlong(way, progress, Ease::InOutSine));
  };
  // Each leg between waypoints has its own ease already; another over the whole would make the
  // swings uneven in length.
  return Start(target, seconds, &Transform::localPosition, apply).SetEase(Ease::Linear);
}

Tween ShakeRotation(Ref<Transform> target, float seconds, Shake shake) {
  const auto apply = [way = Swings(seconds, shake)](Transform& self, Quaternion rest, float progress) {
    // Multiplying on the right turns the target about its own axes as they stand at rest.
    self.set_localRotation(rest * FromEuler(PointAlong(way, progress, Ease::InOutSine)));
  };
  return Start(target, seconds, &Transform::localRotation, apply).SetEase(Ease::Linear);
}

Tween FieldOfView(Ref<Camera> target, float to, float seconds) {
  return Change(target, &Camera::fieldOfView, to, seconds);
}

Tween ColorTo(Ref<Graphic> target, Color to, float seconds) {
  return Change(target, &Graphic::color, &Graphic::set_color, to, seconds);
}

Tween Fade(Ref<Graphic> target, float alpha, float seconds) {
  // Takes red, green and blue as they are at that step, so a recolouring made during the fade is
  // kept.
  const auto set = [](Graphic& self, float value) { self.set_color(self.color().WithAlpha(value)); };
  return Change(target, [](Graphic& self) { return self.color().a; }, set, alpha, seconds);
}

Tween Fade(Ref<CanvasGroup> target, float alpha, float seconds) {
  return Change(target, &CanvasGroup::alpha, alpha, seconds);
}

// Both ends are given, so nothing is read at the first step, and the tween is tied to the
// callback's owner.
Tween Float(float from, float to, float seconds, Callback<float> set) {
  return StartTween(set.owner(), seconds, [=](float progress) { set(Mix(from, to, progress)); });
}

}  // namespace platform::tween
