/*
 * On pickup, plays the optional pooled effect at the item's position, then hands the boost type to
 * the player.
 */
#include "game/gameplay/pickups/field_boos_item.h"

#include "game/gameplay/effects/my_spawn_pool.h"
#include "game/gameplay/player/my_player.h"
#include "platform/scene/scene_object.h"

void FieldBoosItem::Describe(Type<FieldBoosItem>& type) {
  type.Base<FieldItem>().Field("type", &FieldBoosItem::type_).Field("effect", &FieldBoosItem::effect);
}

void FieldBoosItem::OnPickedUp() {
  // Content may leave the effect out; the boost is set either way.
  if (effect) {
    const auto played = MySpawnPool::Instance()->GetItem(MySpawnPool::ItemType::Other, effect);
    played->transform().set_position(transform().position());
  }
  MyPlayer::Instance()->SetBoost(type_);
}
