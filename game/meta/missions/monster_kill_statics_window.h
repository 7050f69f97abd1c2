#pragma once

#include "framework/vocabulary.h"
#include "platform/content/template.h"

// Lists the running-total and kill ladders. The rows are made at the first opening, and keep themselves up to date.
class MonsterKillStaticsWindow : public Component {
 public:
  static void Describe(Type<MonsterKillStaticsWindow>& type);

  Template runningTotalItem;
  Template monsterKillMissionItem;
  Ref<Transform> contentRoot;

  void Awake() override;
};
