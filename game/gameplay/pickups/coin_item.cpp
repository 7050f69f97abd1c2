/*
 * Turns a pickup of this kind into a coin effect that starts at the item's own position.
 */
#include "game/gameplay/pickups/coin_item.h"

#include "game/gameplay/run/my_game_assitant.h"
#include "platform/scene/scene_object.h"

void CoinItem::Describe(Type<CoinItem>& type) { type.Base<FieldItem>().Field("isBigCoin", &CoinItem::isBigCoin); }

void CoinItem::OnPickedUp() { MyGameAssitant::Instance()->SpawnCoinEffect(transform().position(), isBigCoin); }
