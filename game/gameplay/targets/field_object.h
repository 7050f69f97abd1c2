#pragma once

#include "framework/vocabulary.h"
#include "game/gameplay/targets/field_object_type.h"

// Whatever stands on a line to be struck. It is pooled: after its death it puts itself together and clears `isUsed`.
// In the striking operations `isRight` is the direction of the blow.
class FieldObject : public Component {
 public:
  static void Describe(Type<FieldObject>& type);

  FieldObjectType oType = FieldObjectType::Box;
  // What is placed, shown and hidden; this object unless content names another.
  Ref<Transform> bodyTrans;
  // It faces one side, and kills a player who strikes from there.
  bool isDirectionType = false;
  bool isRightDirection = false;
  bool isUsed = false;

  int HP() const { return GetHP(); }
  // Counts the kill.
  void Kill();

  // The units by which its death refills the time bar.
  virtual int GetAddPlayTime() const = 0;
  // The strikes that it would still survive.
  virtual int GetHP() const = 0;
  virtual void Idle() {}
  virtual void AttackAni() {}
  virtual void DamageAni() {}
  virtual void SetAllPartVisible(bool isVisible) = 0;
  // Kills through any armour.
  virtual void ForceDie(bool isRight) = 0;
  virtual void DieAni(bool isRight) = 0;
  virtual void ResetPartTransform() {}
  // True when the strike killed.
  virtual bool Hit(bool isRight) = 0;
  // Stands it on a line, facing right or left.
  virtual void SetInital(Vector3 position, bool isRight) = 0;

  void OnLoaded() override;

 protected:
  // So that a dead body stays behind when the place it stood on moves.
  void LeavePlace();
};
