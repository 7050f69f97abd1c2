/*
 * Records the poses of a parent's children as lists and later instantiates the template once for
 * each entry. `Bake` fills the lists and removes the originals; `BakeItemPreview` builds them
 * again for editing. At run time, `SpawnIn` acts only in the chosen moment and only on a baked
 * set.
 */
#include "game/gameplay/scenery/auto_spawn_item.h"

#include "platform/scene/scene_object.h"

void AutoSpawnItem::Describe(Type<AutoSpawnItem>& type) {
  type.Base<Component>()
      .Field("mode", &AutoSpawnItem::mode)
      .Field("item", &AutoSpawnItem::item)
      .Field("itemParent", &AutoSpawnItem::itemParent)
      .Field("isLocalPosition", &AutoSpawnItem::isLocalPosition)
      .Field("isBaked", &AutoSpawnItem::isBaked)
      .Field("isBakeRotation", &AutoSpawnItem::isBakeRotation)
      .Field("isBakeScale", &AutoSpawnItem::isBakeScale)
      .Field("lPos", &AutoSpawnItem::lPos)
      .Field("lScale", &AutoSpawnItem::lScale)
      .Field("lRotation", &AutoSpawnItem::lRotation)
      .Action("Bake", &AutoSpawnItem::Bake)
      .Action("BakeItemPreview", &AutoSpawnItem::BakeItemPreview);
}

void AutoSpawnItem::OnLoaded() {
  if (!item) throw ContentError("AutoSpawnItem needs an item");
  // `Spawn` indexes all lists by position, so a short one is rejected at load; extra entries are
  // harmless.
  if ((isBakeScale && lScale.size() < lPos.size()) || (isBakeRotation && lRotation.size() < lPos.size())) {
    throw ContentError("lScale and lRotation need an entry for each of lPos, unless their flags are off");
  }
}

void AutoSpawnItem::Bake() {
  if (!itemParent) return;
  isBaked = true;
  lPos.clear();
  lScale.clear();
  lRotation.clear();
  for (const Ref<Transform>& child : itemParent->children()) {
    // One pass fills the lists in step, so an index means the same child in each of them.
    lPos.push_back(isLocalPosition ? child->localPosition() : child->position());
    if (isBakeRotation) lRotation.push_back(child->rotation());
    if (isBakeScale) lScale.push_back(child->localScale());
  }
  // Comes after the recording, as the children go with their parent.
  DestroyNow(itemParent->object());
}

void AutoSpawnItem::BakeItemPreview() {
  if (itemParent) DestroyNow(itemParent->object());
  itemParent = SceneObject::Create("Item Parent", transform())->transform();
  Spawn(itemParent);
}

void AutoSpawnItem::SpawnIn(SpawnMode moment) {
  if (moment == mode && isBaked) Spawn(transform());
}

void AutoSpawnItem::Spawn(Ref<Transform> parent) const {
  for (std::size_t index = 0; index < lPos.size(); ++index) {
    Transform& copy = Instantiate(item, parent)->transform();
    copy.ResetLocal();
    if (isLocalPosition) {
      // A local position moves with the parent it is spawned under; a world position lands in the
      // same place wherever that parent is.
      copy.set_localPosition(lPos[index]);
    } else {
      copy.set_position(lPos[index]);
    }
    if (isBakeScale) copy.set_localScale(lScale.at(index));
    if (isBakeRotation) copy.set_rotation(lRotation.at(index));
  }
}
