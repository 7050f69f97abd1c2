#pragma once

#include "framework/vocabulary.h"
#include "game/gameplay/targets/field_object_type.h"

// Shows the kills of one kind, or of all kinds, in the text on its object.
class MonsterKillLbl : public Component {
 public:
  static void Describe(Type<MonsterKillLbl>& type);

  bool isTotalKillCounter = false;
  FieldObjectType displayType = FieldObjectType::Box;

  void Refresh(FieldObjectType changed);

  void OnEnable() override;
  void OnDisable() override;
};
