/*
 * Swings an arm at a speed that depends on the line it stands on. OnLoaded works out one scale for
 * the curve, and each placing evaluates the curve at the level's spawn index, applies the scale
 * and switches the clip and the collider on. Death switches both off before the rest of the dying
 * runs.
 */
#include "game/gameplay/targets/rotate_obstacle.h"

#include <algorithm>

#include "game/gameplay/level/level_manager.h"
#include "platform/animation/clip_player.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"

void RotateObstacle::Describe(Type<RotateObstacle>& type) {
  type.Base<Enemy>()
      .Field("rotateSpeedcurve", &RotateObstacle::rotateSpeedcurve)
      .Field("minSpeed", &RotateObstacle::minSpeed)
      .Field("maxSpeed", &RotateObstacle::maxSpeed)
      .Field("rotateAni", &RotateObstacle::rotateAni)
      .Field("aniClip", &RotateObstacle::aniClip)
      .Field("damageCol", &RotateObstacle::damageCol);
}

void RotateObstacle::DieAni(bool isRight) {
  rotateAni->set_enabled(false);
  // Off before the death animation, so that the arm of a dying target no longer strikes.
  damageCol->set_enabled(false);
  Enemy::DieAni(isRight);
}

void RotateObstacle::SetInital(Vector3 position, bool isRight) {
  Enemy::SetInital(position, isRight);
  const auto line = static_cast<float>(LevelManager::current->spawnObjectIndex());
  // With a highest key of 2 and maxSpeed 10 the scale is 5: a curve value of 1 gives speed 5,
  // while 0.1 gives 0.5, which a minSpeed of 1 raises to 1.
  rotateAni->state(aniClip).speed = std::max(minSpeed, rotateSpeedcurve.Evaluate(line) * curveScale_);
  rotateAni->set_enabled(true);
  damageCol->set_enabled(true);
}

// Not at the start, which comes after the first placing.
void RotateObstacle::OnLoaded() {
  // Has to come before Enemy::OnLoaded, which demands a bodyRotationRoot of a target that faces a
  // side.
  isDirectionType = false;
  Enemy::OnLoaded();
  if (!damageCol) throw ContentError("a turning obstacle needs a damageCol");
  if (!rotateAni || !rotateAni->HasClip(aniClip)) throw ContentError("aniClip must name a clip of rotateAni");

  // Starting from 0 means that a curve without keys, or with none above 0, is turned down below,
  // before it could lead to a division by 0.
  float highest = 0;
  for (const Curve::Key& key : rotateSpeedcurve.keys()) highest = std::max(highest, key.value);
  if (highest == 0) throw ContentError("rotateSpeedcurve needs a key above 0");
  curveScale_ = maxSpeed / highest;
}
