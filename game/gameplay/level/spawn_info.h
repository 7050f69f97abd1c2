#pragma once

#include <vector>

#include "framework/vocabulary.h"
#include "platform/animation/curve.h"
#include "platform/content/template.h"

class CoinItem;
class FieldItem;
class FieldObject;

// A probability, or any other value, that changes along the lines of a level.
struct SpawnProb {
  static void Describe(Type<SpawnProb>& type);

  int firstSpawnLineIndex = 0;
  Curve probeCurve;
  // The line at which the curve's time reaches 1.
  int maxCurveIndex = 1000;
  // Whether it may succeed on two lines in a row.
  bool canContinueSpawn = true;

  float inv_CurveTime = 0;
  float curProb = 0;
  int lastSpawnIndex = -1;

  // Without it the curve is read at time 0 on every line.
  void Initalize();
  float GetProbValue(int line) const;
  bool CanSpawn(int line);
};

// Each of the records below is a pool: it copies its template, under `root`, only when no instance is idle.

struct ObjectSpawnInfo : SpawnProb {
  static void Describe(Type<ObjectSpawnInfo>& type);

  Template template_;
  std::vector<Ref<FieldObject>> lSpawned;

  Ref<FieldObject> GetItem(Ref<Transform> root);
};

struct FieldBoostItemInfo : SpawnProb {
  static void Describe(Type<FieldBoostItemInfo>& type);

  Template template_;
  std::vector<Ref<FieldItem>> lSpawned;

  Ref<FieldItem> GetItem(int line, Ref<Transform> root);
};

struct CoinSpawnInfo {
  static void Describe(Type<CoinSpawnInfo>& type);

  float coinProb = 0.15f;
  float bigCoinProb = 0.2f;
  Template smallCoin;
  Template bigCoin;
  std::vector<Ref<CoinItem>> lSpawned;

  // None when the line gets no coin.
  Ref<FieldItem> SpawnItem(int line, Ref<Transform> root);
};

struct SpawnedItemInfo {
  Ref<SceneObject> mGo;
  bool isUsed = false;
  int despawnLine = 0;
};

struct BackgroundSpawnInfo : SpawnProb {
  static void Describe(Type<BackgroundSpawnInfo>& type);

  Template template_;
  // How many lines the item takes up.
  int size = 0;
  std::vector<SpawnedItemInfo> lSpawned;

  SpawnedItemInfo& GetItem(int line, Ref<Transform> root);
  // Frees and hides the items that end at or before that line.
  void Recycle(int despawnLine);
};
