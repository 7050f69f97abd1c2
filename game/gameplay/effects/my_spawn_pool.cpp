/*
 * Lends out instances of templates and takes them back, with one map of entries for UI and one for
 * the rest. Awake copies the configured lists into the maps, and Start makes the advance
 * instances. A request goes through EntryFor, which adds or tops up the entry, and then takes an
 * idle instance or makes one. Each instance carries its template as a key, by which RecalMyItem
 * finds its entry again.
 */
#include "game/gameplay/effects/my_spawn_pool.h"

#include <algorithm>

#include "game/gameplay/effects/spawn_pool_item.h"
#include "platform/data/format.h"
#include "platform/scene/scene_object.h"

namespace {

void CheckPoolable(const SceneObject& root) {
  if (!root.activeSelf() || !root.GetComponent<SpawnPoolItem>()) {
    throw ContentError("'" + root.name + "' cannot be pooled: its root must be active and carry a SpawnPoolItem");
  }
}

void CheckEntries(const std::vector<MyItemInfo>& entries) {
  for (const MyItemInfo& entry : entries) {
    // Entries without a template are passed over, so several of them do not count as duplicates.
    if (!entry.template_) continue;
    CheckPoolable(*entry.template_);
    if (std::ranges::count(entries, entry.template_, &MyItemInfo::template_) > 1) {
      throw ContentError("the pool lists '" + entry.template_->name + "' twice");
    }
  }
}

void Park(SpawnPoolItem& item, Ref<Transform> parent) {
  // The flag is cleared before hiding, so a DespawnItem call made while the object is being
  // disabled finds it idle and does nothing.
  item.isSpawned = false;
  item.object().SetActive(false);
  item.transform().SetParent(parent);
}

}  // namespace

void MyItemInfo::Describe(Type<MyItemInfo>& type) {
  type.Field("template", &MyItemInfo::template_).Field("_preMakeNum", &MyItemInfo::_preMakeNum);
}

// Can be repeated: it only adds what is missing, counting instances in use as well. With
// `_preMakeNum` 3 and one instance present, it makes two.
void MyItemInfo::SetInital(SpawnPoolType pool, Ref<Transform> idleParent) {
  itemType = pool;
  parent = idleParent;
  while (template_ && std::ssize(spawnedItem) < _preMakeNum) GetNewItem()->object().SetActive(false);
}

Ref<SpawnPoolItem> MyItemInfo::GetNewItem() {
  // Checked here too, because a template that is not listed never passes CheckItemTemplate.
  // Callers make sure that `template_` is set.
  CheckPoolable(*template_);
  const Ref<SceneObject> copy = Instantiate(template_, parent);
  copy->name += Format("({0})", static_cast<int>(spawnedItem.size()));
  const Ref<SpawnPoolItem> item = copy->GetComponent<SpawnPoolItem>();
  item->SetKey(itemType, template_);
  spawnedItem.push_back(item);
  return item;
}

Ref<SpawnPoolItem> MyItemInfo::GetSpawnPoolItem() {
  // Instances destroyed elsewhere leave empty references in the list, which are skipped.
  const auto idle = std::ranges::find_if(spawnedItem, [](Ref<SpawnPoolItem> item) { return item && !item->isSpawned; });
  if (idle == spawnedItem.end() && !template_) return {};
  const Ref<SpawnPoolItem> item = idle == spawnedItem.end() ? GetNewItem() : *idle;
  // Marked before it is shown, because enabling can start an effect at once, and DespawnItem
  // ignores an instance that is not marked.
  item->isSpawned = true;
  item->object().SetActive(true);
  return item;
}

Ref<Transform> MyItemInfo::GetItem() {
  const Ref<SpawnPoolItem> item = GetSpawnPoolItem();
  return item ? item->transform() : Ref<Transform>();
}

void MyItemInfo::RecalItem(SpawnPoolItem& item) const {
  Park(item, parent);
  item.transform().ResetLocal();
}

void MyItemInfo::DespawnAll() {
  std::erase_if(spawnedItem, [](Ref<SpawnPoolItem> item) { return !item; });
  for (const Ref<SpawnPoolItem> item : spawnedItem) Park(*item, parent);
}

void MyItemInfo::ClearAll() {
  for (const Ref<SpawnPoolItem> item : spawnedItem) {
    if (item) Destroy(item->object());
  }
  spawnedItem.clear();
  // No parent is known until SetInital has run. Entries of one type share it, so this also
  // destroys idle instances of the others; Clear therefore empties all of them together.
  if (!parent) return;
  for (const Ref<Transform> child : parent->children()) Destroy(child->object());
}

void MySpawnPool::Describe(Type<MySpawnPool>& type) {
  type.Base<Component>()
      .Field("mTrans", &MySpawnPool::mTrans)
      .Field("itemTemplate", &MySpawnPool::itemTemplate)
      .Field("uiItemParent", &MySpawnPool::uiItemParent)
      .Field("myUIItemTemplate", &MySpawnPool::myUIItemTemplate)
      .Action("ResetAll", &MySpawnPool::ResetAll);
}

Ref<Transform> MySpawnPool::GetItem(ItemType itype, Template key) { return EntryFor(itype, key).GetItem(); }

Ref<SpawnPoolItem> MySpawnPool::GetSpawnPoolItem(ItemType itype, Template key) {
  return EntryFor(itype, key).GetSpawnPoolItem();
}

void MySpawnPool::RecalMyItem(ItemType itype, SpawnPoolItem& sitem) {
  entries(itype).at(sitem.poolKey).RecalItem(sitem);
}

void MySpawnPool::ResetAll() {
  // Both types are emptied before either is refilled. If they shared an idle parent, clearing the
  // second would destroy what was just made for the first.
  Clear(ItemType::Other);
  Clear(ItemType::UI);
  Prepare(ItemType::UI);
  Prepare(ItemType::Other);
}

void MySpawnPool::ResetOtherPool() {
  Clear(ItemType::Other);
  Prepare(ItemType::Other);
}

void MySpawnPool::DespawnAll(ItemType itype) {
  for (auto entry = entries(itype).begin(); entry != entries(itype).end(); ++entry) entry.value().DespawnAll();
}

void MySpawnPool::DespawnAll() {
  DespawnAll(ItemType::Other);
  DespawnAll(ItemType::UI);
}

void MySpawnPool::CheckItemTemplate() const {
  CheckEntries(itemTemplate);
  CheckEntries(myUIItemTemplate);
}

void MySpawnPool::Awake() {
  instance_ = this;
  if (!mTrans) mTrans = transform();
  for (const MyItemInfo& entry : itemTemplate) dItemInfo_.emplace(entry.template_, entry);
  for (const MyItemInfo& entry : myUIItemTemplate) dUIItemInfo_.emplace(entry.template_, entry);
}

void MySpawnPool::Start() {
  Prepare(ItemType::Other);
  Prepare(ItemType::UI);
}

MyItemInfo& MySpawnPool::EntryFor(ItemType itype, Template key) {
  // An unknown key creates an entry with the default `_preMakeNum` of 1, so SetInital makes one
  // instance and the request that follows gets that one.
  MyItemInfo& entry = entries(itype)[key];
  entry.template_ = key;
  entry.SetInital(itype, idleParent(itype));
  return entry;
}

void MySpawnPool::Prepare(ItemType itype) {
  for (auto entry = entries(itype).begin(); entry != entries(itype).end(); ++entry) {
    entry.value().SetInital(itype, idleParent(itype));
  }
}

void MySpawnPool::Clear(ItemType itype) {
  for (auto entry = entries(itype).begin(); entry != entries(itype).end(); ++entry) entry.value().ClearAll();
}
