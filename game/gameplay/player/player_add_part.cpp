/*
 * Records the local pose of an outfit piece when it loads or is authored, and puts the piece back
 * into that pose after it has been thrown. RecordPose must run while the piece still sits in
 * place, because ResetPiece copies whatever was recorded.
 */
#include "game/gameplay/player/player_add_part.h"

#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene_object.h"

void PlayerAddPart::Describe(Type<PlayerAddPart>& type) {
  type.Base<Component>()
      .Field("partType", &PlayerAddPart::partType)
      .Field("partTrans", &PlayerAddPart::partTrans)
      .Field("rig", &PlayerAddPart::rig);
}

void PlayerAddPart::ResetPiece() {
  // Made kinematic first, so that physics stops moving the piece before its pose is set.
  rig->set_isKinematic(true);
  partTrans->set_localPosition(InitalPos);
  partTrans->set_localScale(InitalScale);
  partTrans->set_localRotation(InitalRotation);
}

void PlayerAddPart::SetPart() {
  partTrans = transform().children().at(0);
  SceneObject& piece = partTrans->object();
  rig = piece.GetComponent<RigidBody>();
  if (!rig) rig = piece.AddComponent<RigidBody>();
  rig->set_isKinematic(true);
  if (!piece.GetComponent<BoxCollider>()) piece.AddComponent<BoxCollider>();
  RecordPose();
}

void PlayerAddPart::OnLoaded() {
  if (partTrans) RecordPose();
}

void PlayerAddPart::RecordPose() {
  InitalPos = partTrans->localPosition();
  InitalScale = partTrans->localScale();
  InitalRotation = partTrans->localRotation();
}
