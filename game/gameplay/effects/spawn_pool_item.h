#pragma once

#include <vector>

#include "game/gameplay/effects/my_spawn_pool.h"

// The base of what stands on the root of a pooled template.
class SpawnPoolItem : public Component {
 public:
  static void Describe(Type<SpawnPoolItem>& type);
  // Returns every instance in use to its pool.
  static void DespanAllItem();

  bool isSpawned = false;
  Template poolKey;
  MySpawnPool::ItemType itemtype = MySpawnPool::ItemType::UI;

  void SetKey(MySpawnPool::ItemType pool, Template key);
  // Does nothing for an idle instance.
  virtual void DespawnItem();

  void Awake() override { allSpawnItem_.emplace_back(this); }
  void OnDestroy() override { std::erase(allSpawnItem_, this); }

 protected:
  SpawnPoolItem() = default;

 private:
  static inline std::vector<Ref<SpawnPoolItem>> allSpawnItem_;
};
