#pragma once

#include <memory>

#include "game/meta/store/character_part_info.h"
#include "platform/content/type.h"

// Pieces for showing the catalogue as one scrolling list. The paged store uses neither.

class StoreCellView : public Component {
 public:
  static void Describe(Type<StoreCellView>& type) { type.Base<Component>(); }

  std::shared_ptr<CharacterPartInfo> data;

  void SetData(std::shared_ptr<CharacterPartInfo> part) { data = std::move(part); }
};

class StoreGroupTitle : public Component {
 public:
  static void Describe(Type<StoreGroupTitle>& type) { type.Base<Component>(); }
};
