/*
 * Plays the flight of a reward's icons as a routine: it spawns them one per frame inside a
 * boundary, then sends them all to the counter found by its tag. Each icon plays a sound when it
 * appears and again when it lands, and is destroyed there. The caller waits for the routine before
 * it shows the new amount.
 */
#include "game/meta/windows/flying_icons.h"

#include <string_view>
#include <vector>

#include "framework/runtime/object_tag.h"
#include "framework/ui/audio/audio_assistant.h"
#include "game/gameplay/run/my_game_assitant.h"
#include "platform/animation/tween.h"
#include "platform/scene/scene_object.h"
#include "platform/system/random.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

namespace {

constexpr float kShortestFlight = 0.7f;
constexpr float kLongestFlight = 1;

std::string_view CounterTag(ItemID currency) {
  switch (currency) {
    case ItemID::coinA: return "Item.CoinA";
    case ItemID::coinB: return "Item.CoinB";
    case ItemID::coinC: return "Item.CoinC";
    case ItemID::coinD: return "Item.CoinD";
    // Whatever is not one of the four coins goes to the diamond counter.
    default: return "Item.diamond";
  }
}

Vector3 RandomPointIn(const UiRect& boundary) {
  const Rect& rect = boundary.rect();
  const float x = random::Range(rect.x, rect.x + rect.width);
  const float y = random::Range(rect.y, rect.y + rect.height);
  // The point is drawn in the boundary's local space and then converted to world space, so it fits
  // however the boundary is moved or scaled.
  return boundary.transform().TransformPoint({x, y, 0});
}

Ref<SceneObject> Spawn(const FlyingIcons& icons) {
  const Ref<SceneObject> icon = Instantiate(icons.icon, icons.window);
  if (icons.sprite) icon->GetComponent<Image>()->set_sprite(icons.sprite);
  icon->transform().ResetLocal();
  icon->transform().set_position(RandomPointIn(*icons.spawnBoundary));
  AudioAssistant::Shot("Coins");
  return icon;
}

void Send(Ref<SceneObject> icon, Vector3 destination) {
  // Holds the icon by value, because `Send` has returned long before the flight ends.
  const auto arrive = [icon] {
    AudioAssistant::Shot("Coins");
    Destroy(icon);
  };
  tween::Move(icon->transform(), destination, random::Range(kShortestFlight, kLongestFlight))
      .SetEase(MyGameAssitant::GetRandomEase())
      .OnComplete({&*icon, arrive});
}

}  // namespace

// Takes the icons by value, so the routine keeps its own copy across its pauses.
Routine Fly(FlyingIcons icons) {
  std::vector<Ref<SceneObject>> spawned;
  for (int index = 0; index < icons.count; ++index) {
    spawned.push_back(Spawn(icons));
    // Spreads the spawning out: 30 icons take 30 frames to pile up.
    co_yield NextFrame{};
  }
  co_yield WaitForSeconds(0.01f);

  const Ref<SceneObject> counter = Ondrix::Utilities::ObjectTag::Get(CounterTag(icons.currency));
  for (const Ref<SceneObject>& icon : spawned) Send(icon, counter->transform().position());
  // The flights start together and none lasts longer than this, so one wait covers them all.
  co_yield WaitForSeconds(kLongestFlight);
}
