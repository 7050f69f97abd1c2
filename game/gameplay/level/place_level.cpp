/*
 * Runs levels that have no road: targets hang from a ring of places, and before a strike the ring
 * moves until the next target's place stands where the player is. New targets and pickups go on
 * place[spawnPlaceIndex], which walks round the ring, while the player's targetParent remembers
 * the place reached last. The two kinds of level differ in Advance: one turns a root, the other
 * hands its places on along fixed anchors.
 */
#include "game/gameplay/level/place_level.h"

#include <algorithm>

#include "game/gameplay/pickups/field_item.h"
#include "game/gameplay/player/my_player.h"
#include "game/gameplay/player/player_body.h"
#include "game/gameplay/targets/field_object.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene_object.h"

namespace {

void PutOn(Transform& placed, Ref<Transform> parent) {
  placed.SetParent(parent);
  placed.ResetLocal();
}

// The player takes the place's pose, but does not move on with it.
void StandAt(Ref<Transform> place, bool isRight) {
  const Ref<MyPlayer> player = MyPlayer::Instance();
  PutOn(player->transform(), place);
  player->pBody->SetPosition(place->position(), isRight);
  player->transform().SetParent(nullptr);
}

}  // namespace

void PlaceLevel::Describe(Type<PlaceLevel>& type) {
  type.Base<LevelManager>().Field("place", &PlaceLevel::place).State("spawnPlaceIndex", &PlaceLevel::spawnPlaceIndex);
}

void PlaceLevel::OnLoaded() {
  LevelManager::OnLoaded();
  if (placeCount() < 3 || std::ranges::count(place, Ref<Transform>()) > 0) {
    throw ContentError("'place' needs at least three places");
  }
}

void PlaceLevel::MoveGround() {
  const Ref<Transform> next = curtarget->bodyTrans->parent();
  // A target that survived the last hit is still on the place recorded by SetPlayerPos, so another
  // press must not move the ring on.
  if (next == MyPlayer::Instance()->targetParent) return;
  const Vector3 fromPosition = next->position();
  const Quaternion fromRotation = next->rotation();
  Advance();

  // Flying pieces go along with the ground, or they would heap up around the player.
  const Quaternion turn = next->rotation() * Inverse(fromRotation);
  // Chosen so that turn * p + shift takes the place's old position exactly to its new one, and
  // whatever is near it along by the same motion.
  const Vector3 shift = next->position() - turn * fromPosition;
  for (const Ref<RigidBody>& piece : root->object().GetComponentsInChildren<RigidBody>()) piece->Carry(turn, shift);
}

void PlaceLevel::IncSpawnObjectIndex() {
  // Targets and pickups of one line both read this index, so it may move on only after both are
  // placed. With 6 places, 5 is followed by 0.
  spawnPlaceIndex = (spawnPlaceIndex + 1) % placeCount();
  LevelManager::IncSpawnObjectIndex();
}

void PlaceLevel::SetPlayerPos(bool isRight) {
  MyPlayer::Instance()->targetParent = curtarget->bodyTrans->parent();
  StandAt(curtarget->bodyTrans->parent(), isRight);
}

void PlaceLevel::SetInitalPlayerPos() { StandAt(place.front(), true); }

void PlaceLevel::SetPosFieldObject(FieldObject& target) {
  PutOn(*target.bodyTrans, place[spawnPlaceIndex]);
  target.SetInital(place[spawnPlaceIndex]->position(), NextFacing());
}

void PlaceLevel::SetPosFieldItem(FieldItem& item, Vector3 /*position*/, float offsetX) {
  PutOn(item.transform(), place[spawnPlaceIndex]);
  item.transform().set_localPosition(kRight * offsetX);
}

void RotateLevelManager::Describe(Type<RotateLevelManager>& type) {
  type.Base<PlaceLevel>().Field("rotateRoot", &RotateLevelManager::rotateRoot);
}

void RotateLevelManager::OnLoaded() {
  PlaceLevel::OnLoaded();
  if (!rotateRoot) throw ContentError("a turning level needs rotateRoot");
}

void RotateLevelManager::Start() {
  PlaceLevel::Start();
  rotateAngle_ = -360.0f / static_cast<float>(placeCount());
  curAngle_ = rotateRoot->eulerAngles().y;
}

void RotateLevelManager::Advance() {
  curAngle_ = Repeat(curAngle_ + rotateAngle_, 360);
  rotateRoot->set_eulerAngles({0, curAngle_, 0});
}

void GroundMoveLevel::Describe(Type<GroundMoveLevel>& type) { type.Base<PlaceLevel>(); }

void GroundMoveLevel::Awake() {
  PlaceLevel::Awake();
  for (const Ref<Transform>& each : place) placeParent_.push_back(each->parent());
  // The first place is left free for the player, who starts on it: with 6 places, 5 lines fill
  // indices 1 to 5.
  preMakeEnemy = placeCount() - 1;
  despawnAddLine = placeCount();
}

void GroundMoveLevel::Advance() {
  // The place now at anchor 0. changeIndex_ runs from 0 down to 1 - placeCount(), so its negative
  // is a valid index.
  Transform& passed = *place[-changeIndex_];
  if (const Ref<FieldObject> spent = passed.object().GetComponentInChildren<FieldObject>()) {
    spent->bodyTrans->SetParent(root);
  }
  // It comes back at the far end, where being enabled lets it pick other scenery.
  passed.object().SetActive(false);

  // The remainder keeps the sign of the left operand: with 4 places the values run 0, -1, -2, -3,
  // 0. At -1, place 1 goes to anchor 0 and place 0 to anchor 3.
  changeIndex_ = (changeIndex_ - 1) % placeCount();
  for (int index = 0; index < placeCount(); ++index) {
    PutOn(*place[index], placeParent_[(index + changeIndex_ + placeCount()) % placeCount()]);
  }
  passed.object().SetActive(true);
  ShiftField(placeParent_[0]->position() - placeParent_[1]->position());
}

void GroundMoveLevel::ShiftField(Vector3 offset) {
  for (const Ref<Transform>& child : root->children()) {
    if (child->object().activeSelf()) child->set_position(child->position() + offset);
  }
}
