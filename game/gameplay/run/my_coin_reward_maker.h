#pragma once

#include "framework/core/scene_assistant.h"
#include "platform/content/template.h"

// Shows a reward as coins that fly across the UI, in tens and ones. It credits nothing.
class MyCoinRewardMaker : public SceneAssistant<MyCoinRewardMaker> {
 public:
  static void Describe(Type<MyCoinRewardMaker>& type);

  // Each carries a `MyCollectionEffect`.
  Template coinEffect10;
  Template coinEffect1;
  Template uiTextEffect;

  // Calls back when the last coin has arrived.
  void MakeCoin(Ref<Transform> startPos, Ref<Transform> endPos, int rewardcoin, Callback<> onFinish = {});

 private:
  Routine IRewardCoinEmitt(Ref<Transform> startPos, Ref<Transform> endPos, int rewardcoin, Callback<> onFinish);
};
