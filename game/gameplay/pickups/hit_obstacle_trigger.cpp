/*
 * Reports the player's death to the current level on a touch during a run, then disables its own
 * collider against repeats.
 */
#include "game/gameplay/pickups/hit_obstacle_trigger.h"

#include "game/gameplay/level/level_manager.h"
#include "game/gameplay/pickups/field_item.h"
#include "platform/content/type.h"

void HitObstacleTrigger::Describe(Type<HitObstacleTrigger>& type) { type.Base<Component>(); }

void HitObstacleTrigger::OnTriggerEnter(Collider& other) {
  if (!IsPlayerInRun(other)) return;
  LevelManager::current->PlayerDie(false);
  GetComponent<Collider>()->set_enabled(false);
}
