/*
 * Turns presses on a UI element into touch events and a spawned effect while a run is being
 * played. hasFinger lets one press through at a time, and is cleared by a release or by leaving
 * play. The position helpers convert between the element, the screen and the world through
 * UICamera and parentCanvas, so they need Awake to have run.
 */
#include "game/gameplay/player/player_hand_control.h"

#include "game/gameplay/effects/my_spawn_pool.h"
#include "platform/render/camera.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/hit_test.h"

void PlayerHandControl::Describe(Type<PlayerHandControl>& type) {
  type.Base<Component>()
      .Field("touchEffect", &PlayerHandControl::touchEffect)
      .Field("parentCanvas", &PlayerHandControl::parentCanvas)
      .State("hasFinger", &PlayerHandControl::hasFinger);
}

Vector3 PlayerHandControl::GetScreenPosition() const { return {ui::LocalToScreen(object(), {}), 0}; }

Vector3 PlayerHandControl::GetWorldPosition() const { return UICamera->ScreenToWorldPoint(GetScreenPosition()); }

Vector3 PlayerHandControl::GetViewPortPosition() const { return UICamera->ScreenToViewportPoint(GetScreenPosition()); }

Vector3 PlayerHandControl::worldToUISpace(Vector2 screenPos) const {
  return parentCanvas->transform().TransformPoint({ui::ScreenToLocal(parentCanvas->object(), screenPos), 0});
}

void PlayerHandControl::Awake() {
  UICamera = Camera::main();
  if (!parentCanvas) parentCanvas = object().GetComponentInParent<Canvas>();
  SessionAssistant::Instance()->OnChangePlayMode.Add(this, &PlayerHandControl::OnChangePlaying);
}

void PlayerHandControl::OnPointerDown(const PointerEvent& event) {
  // A second finger is ignored until a release clears the first.
  if (hasFinger || !isPlaying()) return;

  hasFinger = true;
  OnTouchDown(true);
  // Listeners have heard the press by now, so leaving out the effect does not silence them.
  if (!touchEffect) return;
  const Ref<Transform> effect = MySpawnPool::Instance()->GetItem(MySpawnPool::ItemType::Other, touchEffect);
  effect->set_position(UICamera->ScreenPointToRay(event.position).origin);
}

void PlayerHandControl::OnPointerUp(const PointerEvent& /*event*/) {
  hasFinger = false;
  if (isPlaying()) OnTouchDown(false);
}

void PlayerHandControl::OnChangePlaying(SessionAssistant::Mode /*mode*/) {
  // A finger held as the run ends could otherwise block the first press of the next.
  if (!isPlaying()) hasFinger = false;
}
