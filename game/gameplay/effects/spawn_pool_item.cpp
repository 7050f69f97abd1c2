/*
 * Links an instance to its pool: SetKey stores the pool type and template, and DespawnItem uses
 * them to hand the instance back.
 */
#include "game/gameplay/effects/spawn_pool_item.h"

#include "platform/content/type.h"

void SpawnPoolItem::Describe(Type<SpawnPoolItem>& type) {
  type.Base<Component>().State("isSpawned", &SpawnPoolItem::isSpawned).State("itemtype", &SpawnPoolItem::itemtype);
}

void SpawnPoolItem::DespanAllItem() {
  // Idle instances are in this list too.
  for (const Ref<SpawnPoolItem> item : allSpawnItem_) item->DespawnItem();
}

void SpawnPoolItem::SetKey(MySpawnPool::ItemType pool, Template key) {
  itemtype = pool;
  poolKey = key;
}

void SpawnPoolItem::DespawnItem() {
  if (isSpawned) MySpawnPool::Instance()->RecalMyItem(itemtype, *this);
}
