#pragma once

#include <vector>

#include "framework/vocabulary.h"
#include "platform/base/ordered_map.h"
#include "platform/content/template.h"

class SpawnPoolItem;

enum class SpawnPoolType { UI, Other };

// The instances of one template, idle or in use.
struct MyItemInfo {
  static void Describe(Type<MyItemInfo>& type);

  int _preMakeNum = 1;
  Template template_;
  SpawnPoolType itemType = SpawnPoolType::UI;
  // In creation order.
  std::vector<Ref<SpawnPoolItem>> spawnedItem;
  // Where the idle ones wait.
  Ref<Transform> parent;

  // Makes the advance instances that are still missing.
  void SetInital(SpawnPoolType pool, Ref<Transform> idleParent);
  Ref<SpawnPoolItem> GetNewItem();
  // The oldest idle instance, or else a new one. None without a template.
  Ref<SpawnPoolItem> GetSpawnPoolItem();
  Ref<Transform> GetItem();
  void RecalItem(SpawnPoolItem& item) const;
  void DespawnAll();
  // Destroys the instances, and whatever else was left under `parent`.
  void ClearAll();
};

// Keeps short-lived effects for reuse, so that a run creates no objects. The caller places an instance, which returns
// by itself.
class MySpawnPool : public Component {
 public:
  using ItemType = SpawnPoolType;

  static void Describe(Type<MySpawnPool>& type);
  static Ref<MySpawnPool> Instance() { return instance_; }

  // The parent of the idle `Other` instances; by default the pool's own transform.
  Ref<Transform> mTrans;
  std::vector<MyItemInfo> itemTemplate;
  Ref<Transform> uiItemParent;
  std::vector<MyItemInfo> myUIItemTemplate;

  // A template that is not listed gets an entry of its own.
  Ref<Transform> GetItem(ItemType itype, Template key);
  Ref<SpawnPoolItem> GetSpawnPoolItem(ItemType itype, Template key);
  void RecalMyItem(ItemType itype, SpawnPoolItem& sitem);

  // Destroys every instance, also those in use, and makes the advance ones again.
  void ResetAll();
  void ResetOtherPool();
  void DespawnAll(ItemType itype);
  void DespawnAll();
  // Throws `ContentError` for a template that is listed twice or cannot be pooled.
  void CheckItemTemplate() const;

  void OnLoaded() override { CheckItemTemplate(); }
  void Awake() override;
  void Start() override;

 private:
  using Entries = OrderedMap<Template, MyItemInfo>;

  Entries& entries(ItemType itype) { return itype == ItemType::UI ? dUIItemInfo_ : dItemInfo_; }
  Ref<Transform> idleParent(ItemType itype) const { return itype == ItemType::UI ? uiItemParent : mTrans; }
  MyItemInfo& EntryFor(ItemType itype, Template key);
  void Prepare(ItemType itype);
  void Clear(ItemType itype);

  static inline Ref<MySpawnPool> instance_;

  Entries dItemInfo_;
  Entries dUIItemInfo_;
};
