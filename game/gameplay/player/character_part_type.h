#pragma once

// The slots of an outfit. The names are part of stored keys.
enum class CharacterPartType { Body, Head, HeadAccessory, Hair, Wing, Weapon, Shield };

// Parts of the other slots add combo.
constexpr bool AddsLife(CharacterPartType slot) {
  using enum CharacterPartType;
  return slot == Body || slot == Head || slot == Hair || slot == Shield;
}
