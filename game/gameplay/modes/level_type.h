#pragma once

#include "game/meta/profile/item_id.h"

// The names are part of template names and stored keys.
enum class LevelType { Straight, ZigZag, Dungeon, Tower, StraightB, ZigZagB, DungeonB };

// The B modes are played with the change and keep buttons.
constexpr bool IsModeB(LevelType mode) {
  return mode == LevelType::StraightB || mode == LevelType::ZigZagB || mode == LevelType::DungeonB;
}

// A B mode pays in the coin of its base mode.
constexpr ItemID CoinOf(LevelType mode) {
  switch (mode) {
    case LevelType::ZigZag:
    case LevelType::ZigZagB: return ItemID::coinB;
    case LevelType::Dungeon:
    case LevelType::DungeonB: return ItemID::coinC;
    case LevelType::Tower: return ItemID::coinD;
    default: return ItemID::coinA;
  }
}
