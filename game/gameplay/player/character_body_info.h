#pragma once

#include <vector>

#include "framework/vocabulary.h"
#include "game/gameplay/player/character_part_type.h"

class CharacterAni;

// Tells the displays of the menu where a body's add-ons hang.
class CharacterBodyInfo : public Component {
 public:
  struct AddOnInfo {
    static void Describe(Type<AddOnInfo>& type);

    CharacterPartType type = CharacterPartType::Wing;
    Ref<Transform> parent;
  };

  static void Describe(Type<CharacterBodyInfo>& type);

  std::vector<AddOnInfo> lAddOns;
  Ref<CharacterAni> cAni;
};
