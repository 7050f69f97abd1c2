/*
 * Placing an item gives it a line and switches it on; the player's touch or a recycle pass
 * switches it off. Both ways go through SetUsed, so the flag, the collider and the visible part
 * change together.
 */
#include "game/gameplay/pickups/field_item.h"

#include "game/gameplay/run/session_assistant.h"
#include "platform/scene/scene_object.h"

void FieldItem::Describe(Type<FieldItem>& type) {
  type.Base<Component>()
      .Field("renderGo", &FieldItem::renderGo)
      .Field("col", &FieldItem::col)
      .State("isUsed", &FieldItem::isUsed)
      .State("spawnedLineIndex", &FieldItem::spawnedLineIndex);
}

void FieldItem::OnLoaded() {
  if (!renderGo || !col) throw ContentError("a pickup needs renderGo and col");
}

void FieldItem::SetInfo(int lineIndex) {
  spawnedLineIndex = lineIndex;
  SetUsed(true);
}

void FieldItem::CheckRecycle(int despawnLine, bool isForce) {
  if (isForce || (isUsed && despawnLine >= spawnedLineIndex)) SetUsed(false);
}

void FieldItem::OnTriggerEnter(Collider& other) {
  if (!IsPlayerInRun(other)) return;
  // Switched off first, so OnPickedUp already finds the item unused.
  SetUsed(false);
  OnPickedUp();
}

void FieldItem::SetUsed(bool used) {
  isUsed = used;
  col->set_enabled(used);
  renderGo->SetActive(used);
}

bool IsPlayerInRun(const Collider& collider) {
  return collider.object().tag == "Player" && SessionAssistant::Instance()->isPlaying();
}
