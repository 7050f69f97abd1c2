/*
 * Decides by chance what a line of the level gets, and hands out instances from pools that grow on
 * demand and do not shrink. SpawnProb reads a probability off a curve over the line number; the
 * pools pick a random idle instance or copy a template. An instance has to be marked used once it
 * is taken, or the next call may hand it out again.
 */
#include "game/gameplay/level/spawn_info.h"

#include <functional>
#include <ranges>

#include "framework/core/values/krandom_extensions.h"
#include "game/gameplay/pickups/coin_item.h"
#include "game/gameplay/targets/field_object.h"
#include "platform/scene/scene_object.h"
#include "platform/system/random.h"

namespace {

using Ondrix::Utilities::KRandomExtensions::GetRandom;

// A random idle instance that `fits`, or else a new copy of `original`.
template <class T, class Fits>
Ref<T> TakeFrom(std::vector<Ref<T>>& pool, const Template& original, Ref<Transform> root, Fits fits) {
  const auto isIdle = [&](const Ref<T>& item) { return !item->isUsed && fits(*item); };
  if (const Ref<T> idle = GetRandom(pool | std::views::filter(isIdle))) return idle;
  return pool.emplace_back(Instantiate(original, root)->GetComponent<T>());
}

template <class T>
Ref<T> TakeFrom(std::vector<Ref<T>>& pool, const Template& original, Ref<Transform> root) {
  return TakeFrom(pool, original, root, [](const T&) { return true; });
}

}  // namespace

void SpawnProb::Describe(Type<SpawnProb>& type) {
  type.Field("firstSpawnLineIndex", &SpawnProb::firstSpawnLineIndex)
      .Field("probeCurve", &SpawnProb::probeCurve)
      .Field("maxCurveIndex", &SpawnProb::maxCurveIndex)
      .Field("canContinueSpawn", &SpawnProb::canContinueSpawn)
      .State("curProb", &SpawnProb::curProb);
}

void SpawnProb::Initalize() { inv_CurveTime = 1.0f / static_cast<float>(std::max(maxCurveIndex, 1)); }

float SpawnProb::GetProbValue(int line) const { return probeCurve.Evaluate(inv_CurveTime * static_cast<float>(line)); }

bool SpawnProb::CanSpawn(int line) {
  if (!canContinueSpawn && line == lastSpawnIndex + 1) return false;
  curProb = GetProbValue(line);
  const bool succeeds = random::Value() <= curProb;
  if (succeeds && !canContinueSpawn) lastSpawnIndex = line;
  return succeeds;
}

void ObjectSpawnInfo::Describe(Type<ObjectSpawnInfo>& type) {
  type.Base<SpawnProb>().Field("template", &ObjectSpawnInfo::template_).State("lSpawned", &ObjectSpawnInfo::lSpawned);
}

Ref<FieldObject> ObjectSpawnInfo::GetItem(Ref<Transform> root) {
  const Ref<FieldObject> target = TakeFrom(lSpawned, template_, root);
  target->isUsed = true;
  return target;
}

void FieldBoostItemInfo::Describe(Type<FieldBoostItemInfo>& type) {
  type.Base<SpawnProb>()
      .Field("template", &FieldBoostItemInfo::template_)
      .State("lSpawned", &FieldBoostItemInfo::lSpawned);
}

Ref<FieldItem> FieldBoostItemInfo::GetItem(int line, Ref<Transform> root) {
  const Ref<FieldItem> boost = TakeFrom(lSpawned, template_, root);
  boost->SetInfo(line);
  return boost;
}

void CoinSpawnInfo::Describe(Type<CoinSpawnInfo>& type) {
  type.Field("coinProb", &CoinSpawnInfo::coinProb)
      .Field("bigCoinProb", &CoinSpawnInfo::bigCoinProb)
      .Field("smallCoin", &CoinSpawnInfo::smallCoin)
      .Field("bigCoin", &CoinSpawnInfo::bigCoin)
      .State("lSpawned", &CoinSpawnInfo::lSpawned);
}

Ref<FieldItem> CoinSpawnInfo::SpawnItem(int line, Ref<Transform> root) {
  // The second test makes a chance of 0 mean none even when the draw is exactly 0. With 0.15 and
  // 0.2, about 3 lines in 100 get a big coin and 12 a small one.
  if (random::Value() > coinProb || coinProb <= 0) return {};
  const bool isBig = random::Value() < bigCoinProb;
  // Both sizes share one pool, so an idle coin of the other size must be passed over.
  const auto hasThatSize = [isBig](const CoinItem& coin) { return coin.isBigCoin == isBig; };
  const Ref<CoinItem> coin = TakeFrom(lSpawned, isBig ? bigCoin : smallCoin, root, hasThatSize);
  coin->SetInfo(line);
  return coin;
}

void BackgroundSpawnInfo::Describe(Type<BackgroundSpawnInfo>& type) {
  type.Base<SpawnProb>().Field("template", &BackgroundSpawnInfo::template_).Field("size", &BackgroundSpawnInfo::size);
}

SpawnedItemInfo& BackgroundSpawnInfo::GetItem(int line, Ref<Transform> root) {
  // Picks among addresses, so that the record in the pool is changed and not a copy of it; null
  // means that none is idle.
  SpawnedItemInfo* item = GetRandom(lSpawned | std::views::filter(std::not_fn(&SpawnedItemInfo::isUsed)) |
                                    std::views::transform([](SpawnedItemInfo& idle) { return &idle; }));
  if (!item) item = &lSpawned.emplace_back(Instantiate(template_, root));
  item->mGo->SetActive(true);
  item->isUsed = true;
  item->despawnLine = line + size;
  // The reference points into lSpawned and holds only until a later call adds a record.
  return *item;
}

void BackgroundSpawnInfo::Recycle(int despawnLine) {
  for (SpawnedItemInfo& item : lSpawned) {
    if (!item.isUsed || despawnLine < item.despawnLine) continue;
    item.isUsed = false;
    item.mGo->SetActive(false);
  }
}
