/*
 * Holds what all targets share: a default for the body's transform, the counting of a kill under
 * the target's type, and the move of a dead body to the root of the current level.
 */
#include "game/gameplay/targets/field_object.h"

#include "game/gameplay/level/level_manager.h"
#include "game/gameplay/run/score_manager.h"
#include "platform/scene/scene_object.h"

void FieldObject::Describe(Type<FieldObject>& type) {
  type.Base<Component>()
      .Field("oType", &FieldObject::oType)
      .Field("bodyTrans", &FieldObject::bodyTrans)
      .Field("isDirectionType", &FieldObject::isDirectionType)
      .Field("isRightDirection", &FieldObject::isRightDirection)
      .State("isUsed", &FieldObject::isUsed)
      .State("HP", &FieldObject::HP);
}

void FieldObject::Kill() { ScoreManager::Instance()->AddKillCount(oType, 1); }

void FieldObject::OnLoaded() {
  // An override of OnLoaded has to call this one before it relies on bodyTrans, which the placing
  // code uses without a check.
  if (!bodyTrans) bodyTrans = transform();
}

void FieldObject::LeavePlace() { bodyTrans->SetParent(LevelManager::current->root); }
