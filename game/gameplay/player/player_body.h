#pragma once

#include <vector>

#include "game/gameplay/player/character_part_type.h"
#include "game/gameplay/targets/character_base.h"
#include "platform/content/template.h"

class PlayerAddPart;

// The hero's figure, with the add-ons of its outfit.
class PlayerBody : public CharacterBase {
 public:
  struct AddPartParent {
    static void Describe(Type<AddPartParent>& type);

    CharacterPartType pType = CharacterPartType::Head;
    Ref<Transform> parent;
  };

  static void Describe(Type<PlayerBody>& type);

  // Stands on the target's place, while `bodyTrans` stands to one side of it.
  Ref<Transform> mTrans;
  std::vector<AddPartParent> lPartParent;
  // At most one of each type.
  std::vector<Ref<PlayerAddPart>> lAddPart;

  // Beside the target at `p`, facing it.
  void SetPosition(Vector3 p, bool isRight);
  // Replaces the add-on of that type. A body is no add-on, and is ignored.
  void AddPart(Template template_, CharacterPartType pType);
  // Gathers the thrown pieces. Start it on another component, since it stops the body's own routines.
  Routine IResurrectionEffect(Callback<> OnFinish);

  void DieAni(bool isRight) override;
  void ResetPartTransform() override;
  void OnDieAniEnd() override;

  // Nobody strikes the hero as a target.
  int GetAddPlayTime() const override { return 0; }
  int GetHP() const override { return 0; }
  void ForceDie(bool /*isRight*/) override {}
  bool Hit(bool /*isRight*/) override { return true; }
  void SetInital(Vector3 /*position*/, bool /*isRight*/) override {}

  void OnLoaded() override;

 private:
  Ref<Transform> SlotOf(CharacterPartType type) const;
};
