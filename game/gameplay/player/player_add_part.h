#pragma once

#include "framework/vocabulary.h"
#include "game/gameplay/player/character_part_type.h"

namespace platform {
class RigidBody;
}

// The root of an outfit part that hangs on a body. Its one piece flies off when the player dies.
class PlayerAddPart : public Component {
 public:
  static void Describe(Type<PlayerAddPart>& type);

  CharacterPartType partType = CharacterPartType::Head;
  Ref<Transform> partTrans;
  Ref<RigidBody> rig;

  // The piece's local pose as it was authored.
  Vector3 InitalPos;
  Vector3 InitalScale{1};
  Quaternion InitalRotation;

  // Puts the piece back on.
  void ResetPiece();
  // For authoring: makes the first child the piece.
  void SetPart();

  void OnLoaded() override;

 private:
  void RecordPose();
};
