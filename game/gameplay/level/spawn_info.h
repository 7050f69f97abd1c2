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

// The most instances of a pool that were in use at once, over the last span of lines or two. A pool keeps no more, so
// that a long run holds no more objects than a short one, and rarely copies a template again.
class PoolDemand {
 public:
  // Notes a take on that line, with `inUse` instances out after it, and gives how many the pool keeps.
  int Note(int line, int inUse);

 private:
  static constexpr int kSpanLines = 500;

  int spanStart_ = 0;
  int peak_ = 0;
  int lastPeak_ = 0;
};

// Each of the records below is a pool: it copies its template, under `root`, only when no instance is idle, and
// destroys idle instances beyond its demand.

struct ObjectSpawnInfo : SpawnProb {
  static void Describe(Type<ObjectSpawnInfo>& type);

  Template template_;
  std::vector<Ref<FieldObject>> lSpawned;
  PoolDemand demand;

  Ref<FieldObject> GetItem(int line, Ref<Transform> root);
};

struct FieldBoostItemInfo : SpawnProb {
  static void Describe(Type<FieldBoostItemInfo>& type);

  Template template_;
  std::vector<Ref<FieldItem>> lSpawned;
  PoolDemand demand;

  Ref<FieldItem> GetItem(int line, Ref<Transform> root);
};

struct CoinSpawnInfo {
  static void Describe(Type<CoinSpawnInfo>& type);

  float coinProb = 0.15f;
  float bigCoinProb = 0.2f;
  Template smallCoin;
  Template bigCoin;
  std::vector<Ref<CoinItem>> lSpawned;
  PoolDemand smallDemand, bigDemand;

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
  PoolDemand demand;

  SpawnedItemInfo& GetItem(int line, Ref<Transform> root);
  // Frees and hides the items that end at or before that line.
  void Recycle(int despawnLine);
};
