/*
 * Turns the frame's input events into calls on the handlers of scene objects. A press fixes its
 * targets when the pointer goes down and lives in `presses` until the pointer goes up or is
 * cancelled; moves in between may turn it into a drag, which takes the click away from other
 * objects. Keys run through the same path under pointer ids of their own. Handlers can change the
 * scene or the presses while they run, so targets are looked at again before each call.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/layout.h"
#include "platform/ui/pressable.h"

namespace platform::ui {
namespace {

// In canvas units.
constexpr float kDragThreshold = 10;
// Beyond the id of any finger.
constexpr int kFirstKeyPointer = 1000;

// A pointer that is down on the UI.
struct Press {
  PointerEvent event;
  float threshold = 0;
  // Summed over the frame's moves, for the delta of the release.
  Vector2 movementThisFrame;
  // Stays true once set, even if the pointer comes back to where it went down.
  bool hasStrayed = false;
  bool isDragging = false;
  Ref<SceneObject> upTarget, clickTarget, dragTarget;
  // Above the down target, and hearing its presses.
  std::vector<Ref<Component>> listeners;
};

std::vector<Press> presses;
Ref<Component> focused;

template <class Handler>
Handler* LiveHandler(Component& component) {
  Handler* handler = component.isActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
  // A drag handler that declines counts as absent, so the search goes on to the objects above it.
  if constexpr (std::same_as<Handler, DragHandler>) {
    if (handler && !handler->takesDrags()) return nullptr;
  }
  return handler;
}

// The first live handler on the object or above it.
template <class Handler>
Ref<Component> FindHandler(Ref<SceneObject> object) {
  if (!object) return {};
  for (Ref<Transform> level = object->transform(); level; level = level->parent()) {
    for (std::size_t index = 0; index < level->object().componentCount(); ++index) {
      Component& component = level->object().component(index);
      if (LiveHandler<Handler>(component)) return component;
    }
  }
  return {};
}

// Gives the object, not the component, because `Send` then calls each live handler of that kind on
// it.
template <class Handler>
Ref<SceneObject> FindTarget(Ref<SceneObject> object) {
  const Ref<Component> handler = FindHandler<Handler>(object);
  return handler ? &handler->object() : nullptr;
}

// A handler may hide or destroy the target, and those after it then hear nothing.
template <class Handler>
void Send(Ref<SceneObject> target, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
  for (std::size_t index = 0; target && index < target->componentCount(); ++index) {
    if (Handler* handler = LiveHandler<Handler>(target->component(index)))
      log::Guard([&] { (handler->*method)(event); });
  }
}

auto FindPress(int pointer) {
  return std::ranges::find(presses, pointer, [](const Press& press) { return press.event.pointerId; });
}

std::vector<Ref<Component>> ListenersAbove(Ref<SceneObject> target) {
  std::vector<Ref<Component>> listeners;
  // Starts at the parent: the target itself is served by `Send`.
  for (Ref<Transform> level = target->transform().parent(); level; level = level->parent()) {
    for (std::size_t index = 0; index < level->object().componentCount(); ++index) {
      Component& component = level->object().component(index);
      const PointerDownHandler* handler = LiveHandler<PointerDownHandler>(component);
      if (handler && handler->hearsPressesBelow()) listeners.emplace_back(component);
    }
  }
  return listeners;
}

template <class Handler>
void SendEach(const std::vector<Ref<Component>>& listeners, void (Handler::*method)(const PointerEvent&),
              const PointerEvent& event) {
  for (const Ref<Component>& listener : listeners) {
    // Tested again at each call, since a listener gathered at the press may be gone or disabled by
    // the release.
    if (Handler* handler = listener ? LiveHandler<Handler>(*listener) : nullptr)
      log::Guard([&] { (handler->*method)(event); });
  }
}

void BeginPress(int pointer, Vector2 position) {
  const Ref<SceneObject> hit = HitTest(position);
  // Done before the press is sent, so that a handler of this press can take the focus anew.
  if (focused && !(hit && hit->transform().IsUnder(focused->transform()))) SetFocus(nullptr);
  const Ref<Canvas> canvas = hit ? hit->GetComponentInParent<Canvas>() : nullptr;
  if (!canvas) return;

  const Ref<SceneObject> downTarget = FindTarget<PointerDownHandler>(hit);
  // The threshold is turned into pixels, as positions are: at a canvas scale of 2 the pointer must
  // travel more than 20. The object that heard the press is also the one to hear the release; an
  // object with only a release handler is looked for when nothing took the press.
  presses.push_back({.event = {.pointerId = pointer, .position = position, .pressPosition = position, .hit = hit},
                     .threshold = kDragThreshold * canvas->scale(),
                     .upTarget = downTarget ? downTarget : FindTarget<PointerUpHandler>(hit),
                     .clickTarget = FindTarget<PointerClickHandler>(hit),
                     .dragTarget = FindTarget<DragHandler>(hit)});
  // Gathered before any handler runs, so the same listeners are kept for the release whatever the
  // press changes. Presses by key have none.
  if (downTarget && pointer < kFirstKeyPointer) presses.back().listeners = ListenersAbove(downTarget);
  // A copy: a handler may press or release with another pointer.
  const Press press = presses.back();
  Send(downTarget, &PointerDownHandler::OnPointerDown, press.event);
  SendEach(press.listeners, &PointerDownHandler::OnPointerDown, press.event);
}

bool MayBeginDrag(const Press& press) {
  const Ref<Component> handler = FindHandler<DragHandler>(press.dragTarget);
  // The search starts at the target again. If its handler has been disabled or now declines, the
  // result is another object or none, and the drag does not start.
  if (!handler || press.dragTarget != &handler->object()) return false;
  if (!press.hasStrayed && handler.As<DragHandler>()->waitsForDragThreshold()) return false;
  // One drag at a time for each target: a second finger on the same list waits until the first
  // lets go.
  return std::ranges::none_of(
      presses, [&](const Press& other) { return other.isDragging && other.dragTarget == press.dragTarget; });
}

void BeginDrag(Press& press) {
  press.isDragging = true;
  // The first step makes up for the threshold, so that what is dragged stays under the pointer.
  press.event.delta = press.event.position - press.event.pressPosition;
  Send(press.dragTarget, &DragHandler::OnBeginDrag, press.event);
}

// Also when another pointer has the drag: a swipe over a list never picks from it.
void YieldToDrag(Press& press) {
  // An object that is itself dragged keeps its click and its release; others lose both.
  if (press.clickTarget != press.dragTarget) press.clickTarget = nullptr;
  if (press.upTarget == press.dragTarget) return;
  // Emptied as it is sent, so that `EndPress` does not send a second release.
  Send(std::exchange(press.upTarget, nullptr), &PointerUpHandler::OnPointerUp, press.event);
}

void MovePress(Press& press, Vector2 position) {
  if (position == press.event.position) return;
  press.event.delta = position - press.event.position;
  press.event.position = position;
  press.movementThisFrame += press.event.delta;
  // Strictly more than the threshold, measured from the press and not along the path.
  press.hasStrayed |= glm::distance(position, press.event.pressPosition) > press.threshold;

  // Before the drag begins, so that a pressed button is released first. A handler that does not
  // wait for the threshold may begin its drag earlier, and this step then follows once the pointer
  // strays.
  if (press.dragTarget && press.hasStrayed) YieldToDrag(press);
  if (!press.isDragging && MayBeginDrag(press)) BeginDrag(press);
  // Also sent in the step that began the drag, with the same delta counted from the press.
  if (press.isDragging) Send(press.dragTarget, &DragHandler::OnDrag, press.event);
}

// A cancelled press still sends its release and the end of its drag, so that handlers can put
// their state back; only the click is withheld.
void EndPress(int pointer, bool mayClick) {
  const auto found = FindPress(pointer);
  if (found == presses.end()) return;
  Press press = *found;
  // Taken out before anything is sent: a handler that looks for this pointer's press no longer
  // finds it.
  presses.erase(found);

  // The whole frame's movement, as the release itself often adds none: moves of 3 and 4 to the
  // right, then a release on the spot, give 7 and not 0.
  press.event.delta = press.movementThisFrame;
  // Decided before the release is sent, because its handlers may move or hide what lies under the
  // pointer. The release must find the same click target as the press did.
  const bool isClick = mayClick && FindTarget<PointerClickHandler>(HitTest(press.event.position)) == press.clickTarget;
  Send(press.upTarget, &PointerUpHandler::OnPointerUp, press.event);
  SendEach(press.listeners, &PointerUpHandler::OnPointerUp, press.event);
  if (isClick) Send(press.clickTarget, &PointerClickHandler::OnPointerClick, press.event);
  if (press.isDragging) Send(press.dragTarget, &DragHandler::OnEndDrag, press.event);
}

void MovePointer(const InputEvent& event) {
  if (const auto press = FindPress(event.pointer); press != presses.end()) MovePress(*press, event.position);
}

int PointerOf(Key key) { return kFirstKeyPointer + static_cast<int>(key); }

void PressByKey(Key key) {
  // The first match wins. One that is covered at its centre is passed over, so a key does not
  // reach a button behind a dialog.
  for (const Ref<Pressable>& pressable : Pressable::All()) {
    if (!pressable->IsPressedBy(key) || !pressable->IsInteractable() || !IsVisible(pressable->object())) continue;
    const Vector2 centre = ScreenRect(pressable->object()).center();
    if (FindTarget<PointerDownHandler>(HitTest(centre)) == &pressable->object())
      return BeginPress(PointerOf(key), centre);
  }
}

void Scroll(const InputEvent& event) {
  const Ref<SceneObject> hit = HitTest(event.position);
  Send(FindTarget<ScrollHandler>(hit), &ScrollHandler::OnScroll,
       {.pointerId = event.pointer, .position = event.position, .scroll = event.wheel, .hit = hit});
}

void Dispatch(const InputEvent& event) {
  // Holds for all kinds, so an event without a button must carry Left to get through.
  if (event.button != MouseButton::Left) return;
  switch (event.kind) {
    case InputEvent::Kind::PointerDown: return BeginPress(event.pointer, event.position);
    case InputEvent::Kind::PointerMove: return MovePointer(event);
    // The last position counts first, since it may still turn the press into a drag.
    case InputEvent::Kind::PointerUp: MovePointer(event); return EndPress(event.pointer, true);
    case InputEvent::Kind::PointerCancel: return EndPress(event.pointer, false);
    case InputEvent::Kind::Wheel: return Scroll(event);
    case InputEvent::Kind::KeyDown:
      // A repeat would begin a second press under the same pointer id.
      if (!event.isRepeat && !focus()) PressByKey(event.key);
      return;
    // Not held back by the focus: a key pressed before the focus was taken must still be released.
    case InputEvent::Kind::KeyUp: return EndPress(PointerOf(event.key), true);
    case InputEvent::Kind::Text: return;
  }
}

void TellFocus(Ref<Component> component, bool hasFocus) {
  if (const Ref<FocusHandler> handler = component.As<FocusHandler>())
    log::Guard([&] { handler->OnFocusChanged(hasFocus); });
}

}  // namespace

Ref<Component> focus() { return focused && focused->isActiveAndEnabled() ? focused : nullptr; }

void SetFocus(Ref<Component> component) {
  if (focused == component) return;
  // The new component is stored before the old one is told. If the old one's handler moves the
  // focus again, the test below keeps the overtaken component from hearing that it gained it.
  TellFocus(std::exchange(focused, component), false);
  if (focused == component) TellFocus(component, true);
}

void DispatchInput() {
  // Clears a component that was disabled while it held the focus, and tells it so.
  if (!focus()) SetFocus(nullptr);
  for (Press& press : presses) press.movementThisFrame = {};
  // Hit tests read the rectangles, so the layout comes first, once for all events of the frame.
  if (!input::events().empty()) layout::UpdateNow();
  for (const InputEvent& event : input::events()) Dispatch(event);
}

}  // namespace platform::ui
