#pragma once

#include <vector>

#include "game/gameplay/targets/fake_body_character.h"

// A monster or a box. Each strike knocks off a piece of armour; with none left, it kills.
class Enemy : public FakeBodyCharacter {
 public:
  static void Describe(Type<Enemy>& type);

  // Whether a killing strike drops a coin, with the chance `bonusProb`.
  bool isBonusCoin = false;
  float bonusProb = 0.1f;
  bool isBigCoin = false;
  // The armour, in the order in which it comes off.
  std::vector<Ref<AdditionalPart>> lAddionalPart;
  int addPlayTime = 1;
  // Optional. Its +Z is turned squarely to the deadly side, which the figure faces only at an angle.
  Ref<Transform> warningMark;

  int GetAddPlayTime() const override { return addPlayTime; }
  int GetHP() const override;
  void ForceDie(bool isRight) override;
  void DieAni(bool isRight) override;
  bool Hit(bool isRight) override;
  void SetInital(Vector3 position, bool isRight) override;

  void OnLoaded() override;

 protected:
  void OnDieAniEnd() override;

  int curAddPartIndex = 0;

 private:
  void KnockOffArmour(bool isRight);
};
