#pragma once

#include "game/gameplay/level/level_manager.h"

// A level with no road: its targets take turns on a fixed ring of places, which move to bring each to the player.
class PlaceLevel : public LevelManager {
 public:
  static void Describe(Type<PlaceLevel>& type);

  std::vector<Ref<Transform>> place;
  // Where the next target goes.
  int spawnPlaceIndex = 1;

  void OnLoaded() override;

 protected:
  // Brings the next place to where the player stands.
  virtual void Advance() = 0;

  int placeCount() const { return static_cast<int>(place.size()); }

 private:
  void MoveGround() final;
  void IncSpawnObjectIndex() final;
  void SetPlayerPos(bool isRight) final;
  void SetInitalPlayerPos() final;
  void SetPosFieldObject(FieldObject& target) final;
  void SetPosFieldItem(FieldItem& item, Vector3 position, float offsetX) final;
  bool hasRoad() const final { return false; }
};

// The places stand around a root that turns.
class RotateLevelManager final : public PlaceLevel {
 public:
  static void Describe(Type<RotateLevelManager>& type);

  Ref<Transform> rotateRoot;

  void OnLoaded() override;
  void Start() override;

 private:
  void Advance() override;

  float rotateAngle_ = 0;
  float curAngle_ = 0;
};

// Each place hangs from an anchor, and they all move on by one anchor. What lies under `root` goes with them, so
// the anchors must not.
class GroundMoveLevel final : public PlaceLevel {
 public:
  static void Describe(Type<GroundMoveLevel>& type);

  void Awake() override;

 private:
  void Advance() override;
  void ShiftField(Vector3 offset);

  std::vector<Ref<Transform>> placeParent_;
  int changeIndex_ = 0;
};
