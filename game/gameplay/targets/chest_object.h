#pragma once

#include <string>

#include "game/gameplay/targets/field_object.h"

namespace platform {
class ClipPlayer;
}

// A harmless target that opens at the first strike.
class ChestObject : public FieldObject {
 public:
  static void Describe(Type<ChestObject>& type);

  // Its default clip opens the chest, and `resetClip` closes it.
  Ref<ClipPlayer> anim;
  std::string resetClip = "reset";

  int GetAddPlayTime() const override { return 1; }
  int GetHP() const override { return 0; }
  void SetAllPartVisible(bool isVisible) override;
  void ForceDie(bool isRight) override { Hit(isRight); }
  void DieAni(bool /*isRight*/) override { LeavePlace(); }
  bool Hit(bool isRight) override;
  void SetInital(Vector3 position, bool isRight) override;

  void OnLoaded() override;

 private:
  Routine ReturnToPoolLater();
};
