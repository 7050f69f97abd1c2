/*
 * Collects the pairs that touch during a step and, in Report, tells the listeners on both objects
 * who entered, stayed or left. A pair is stored with the smaller serial first and the list is
 * sorted by serials, so the same pair can be found by binary search in the list of the step
 * before. Report then makes the new list the old one, so it must run once after the step's pairs
 * have been added.
 */
#include "platform/physics/touches.h"

#include <algorithm>
#include <array>

#include "platform/physics/listeners.h"
#include "platform/scene/scene_object.h"

namespace platform {
namespace {

// By phase.
constexpr std::array kTrigger{&TriggerListener::OnTriggerEnter, &TriggerListener::OnTriggerStay,
                              &TriggerListener::OnTriggerExit};
constexpr std::array kTrigger2D{&TriggerListener2D::OnTriggerEnter2D, &TriggerListener2D::OnTriggerStay2D,
                                &TriggerListener2D::OnTriggerExit2D};
constexpr std::array kCollision{&CollisionListener::OnCollisionEnter, &CollisionListener::OnCollisionStay,
                                &CollisionListener::OnCollisionExit};
constexpr std::array kCollision2D{&CollisionListener2D::OnCollisionEnter2D, &CollisionListener2D::OnCollisionStay2D,
                                  &CollisionListener2D::OnCollisionExit2D};

// Memory is released at the frame's end only, so the object and the argument outlive whatever a listener does.
template <class Listener, class Parameter, class Argument>
bool Tell(const SceneObject& object, void (Listener::*callback)(Parameter), Argument&& argument) {
  bool hasListener = false;
  for (std::size_t index = 0; index < object.componentCount(); ++index) {
    Component& component = object.component(index);
    auto* listener = dynamic_cast<Listener*>(&component);
    if (!listener) continue;
    hasListener = true;
    // A disabled listener is not called but still counts, so the pair is followed and the listener
    // hears of it once it is enabled.
    if (component.isActiveAndEnabled()) log::Guard([&] { (listener->*callback)(argument); });
  }
  return hasListener;
}

bool IsStillEnabled(Ref<Collider> collider, int serial) {
  return collider && collider->isActiveAndEnabled() && collider->serial() == serial;
}

// Enough for the pieces of several struck targets at rest together, so that the lists rarely grow in a run.
constexpr std::size_t kUsualTouches = 256;

}  // namespace

Touches::Touches() {
  current_.reserve(kUsualTouches);
  previous_.reserve(kUsualTouches);
}

void Touches::AddOverlap(Collider& first, Collider& second) {
  Add({.first = first, .second = second, .isOverlap = true});
}

void Touches::AddContact(Collider& first, Collider& second, Vector3 point, Vector3 normal) {
  Add({.first = first, .second = second, .point = point, .normal = normal});
}

void Touches::Report() {
  // Find needs this order. previous_ has it already, having been sorted here one step earlier.
  std::ranges::sort(current_, {}, &Touch::serials);
  for (const Touch& touch : previous_) {
    if (touch.hasListener && !Find(current_, touch)) TellBoth(touch, Phase::Exit);
  }
  for (Touch& touch : current_) {
    const Touch* before = Find(previous_, touch);
    // Nobody listened when the pair met, so it stays silent until it parts and meets again, even
    // if a listener is added meanwhile.
    if (before && !before->hasListener) continue;
    // An earlier callback may have taken one of the two away. A pair that never entered does not exit.
    if (IsStillEnabled(touch.first, touch.serials.first) && IsStillEnabled(touch.second, touch.serials.second)) {
      touch.hasListener = TellBoth(touch, before ? Phase::Stay : Phase::Enter);
    } else {
      // A pair that had entered keeps its mark, so its exit is still told in a later step. A new
      // pair gets none and stays silent.
      touch.hasListener = before != nullptr;
    }
  }
  std::swap(previous_, current_);
  current_.clear();
}

void Touches::Add(Touch touch) {
  touch.serials = {touch.first->serial(), touch.second->serial()};
  // Serials 9 and 4 are stored as 4 and 9 with the normal reversed, so the order in which a pair
  // is added does not matter.
  current_.push_back(touch.serials.first < touch.serials.second ? touch : Mirrored(touch));
}

Touches::Touch Touches::Mirrored(Touch touch) {
  std::swap(touch.serials.first, touch.serials.second);
  std::swap(touch.first, touch.second);
  touch.normal = -touch.normal;
  return touch;
}

Touches::Touch* Touches::Find(std::vector<Touch>& touches, const Touch& touch) {
  const auto found = std::ranges::lower_bound(touches, touch.serials, {}, &Touch::serials);
  // A pair that goes from contact to overlap does not match itself: the collision exits and the
  // trigger enters.
  const bool isSame = found != touches.end() && found->serials == touch.serials && found->isOverlap == touch.isOverlap;
  return isSame ? &*found : nullptr;
}

bool Touches::TellBoth(const Touch& touch, Phase phase) {
  // Kept in a variable, and asked last below, so that a listener on the first side does not keep
  // the second from being told.
  const bool firstListens = TellFirst(touch, phase);
  return TellFirst(Mirrored(touch), phase) || firstListens;
}

bool Touches::TellFirst(const Touch& touch, Phase phase) {
  // On an exit, a collider of the last step may be gone by now.
  if (!touch.first || !touch.second) return false;
  const SceneObject& object = touch.first->object();
  const auto index = static_cast<std::size_t>(phase);
  if (touch.second->isPlanar()) {
    auto& other = static_cast<Collider2D&>(*touch.second);
    return touch.isOverlap ? Tell(object, kTrigger2D[index], other)
                           : Tell(object, kCollision2D[index], Collision2D{other, touch.point, touch.normal});
  }
  return touch.isOverlap ? Tell(object, kTrigger[index], *touch.second)
                         : Tell(object, kCollision[index], Collision{touch.second, touch.point, touch.normal});
}

}  // namespace platform
