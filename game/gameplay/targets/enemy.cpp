/*
 * Strikes take armour off one piece at a time, and a strike that finds none left kills. The shared
 * state is curAddPartIndex: it counts the pieces already gone, so it gives both the remaining
 * health and the next piece to hit. Death moves the body out of its place and runs the base
 * animation, and OnDieAniEnd then rebuilds the figure for its next use.
 */
#include "game/gameplay/targets/enemy.h"

#include "game/gameplay/run/my_game_assitant.h"
#include "game/gameplay/targets/additional_part.h"
#include "platform/scene/scene_object.h"
#include "platform/system/random.h"

void Enemy::Describe(Type<Enemy>& type) {
  type.Base<FakeBodyCharacter>()
      .Field("isBonusCoin", &Enemy::isBonusCoin)
      .Field("bonusProb", &Enemy::bonusProb)
      .Field("isBigCoin", &Enemy::isBigCoin)
      .Field("lAddionalPart", &Enemy::lAddionalPart)
      .Field("addPlayTime", &Enemy::addPlayTime)
      .Field("warningMark", &Enemy::warningMark)
      .State("curAddPartIndex", &Enemy::curAddPartIndex);
}

// With 3 pieces and curAddPartIndex at 1 this gives 2, so two more strikes are survived and the
// third kills.
int Enemy::GetHP() const { return static_cast<int>(lAddionalPart.size()) - curAddPartIndex; }

void Enemy::ForceDie(bool isRight) {
  while (GetHP() > 0) KnockOffArmour(isRight);
  DieAni(isRight);
  Kill();
}

void Enemy::DieAni(bool isRight) {
  LeavePlace();
  FakeBodyCharacter::DieAni(isRight);
}

bool Enemy::Hit(bool isRight) {
  if (GetHP() > 0) {
    KnockOffArmour(isRight);
    DamageAni();
    return false;
  }
  // Only a killing strike gets here; ForceDie goes around this branch and drops no coin.
  if (isBonusCoin && random::Value() < bonusProb) {
    MyGameAssitant::Instance()->SpawnCoinEffect(bodyTrans->position(), isBigCoin);
  }
  Kill();
  DieAni(isRight);
  return true;
}

void Enemy::SetInital(Vector3 position, bool isRight) {
  if (isDirectionType) {
    Face(isRight);
    if (warningMark) warningMark->set_localEulerAngles({0, isRight ? 90 : -90, 0});
  }
  FakeBodyCharacter::SetInital(position, isRight);
}

void Enemy::OnLoaded() {
  FakeBodyCharacter::OnLoaded();
  if (isDirectionType && !bodyRotationRoot) throw ContentError("a target that faces a side needs a bodyRotationRoot");
}

void Enemy::OnDieAniEnd() {
  curAddPartIndex = 0;
  ResetPartTransform();
  Idle();
  for (const Ref<AdditionalPart>& armour : lAddionalPart) armour->ResetPart(true);
  // Cleared once the index, the pose and the armour are restored, so that a figure marked free is
  // whole again.
  isUsed = false;
  FakeBodyCharacter::OnDieAniEnd();
}

// The caller must have seen GetHP() above 0, as the index is not checked here. It moves on before
// the piece takes its hit.
void Enemy::KnockOffArmour(bool isRight) { lAddionalPart[curAddPartIndex++]->Hit(isRight); }
