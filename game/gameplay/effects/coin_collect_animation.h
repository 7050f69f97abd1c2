#pragma once

#include "framework/core/scene_assistant.h"
#include "platform/content/template.h"

namespace platform {
class ClipPlayer;
class Text;
}  // namespace platform

// A counter of the profile's first coin, which new coins fly to.
class CoinCollectAnimation : public SceneAssistant<CoinCollectAnimation> {
 public:
  static void Describe(Type<CoinCollectAnimation>& type);

  Ref<ClipPlayer> labelAni;
  Ref<Text> coinCountlbl;
  Ref<Transform> endPos;
  // Carries a `MyCollectionEffect`.
  Template coinCollectTemplate;
  Ref<SceneObject> root;
  Vector2 randomRange;

  void Show(bool isShow);
  void PlayAni();
  // Credits the coins at once, in memory. The label follows when they arrive.
  void GetCoin(Vector3 startPos, int count, float tweenTime, Callback<> OnFinish = {});
  // Single coins, from within `randomRange` of the start.
  void GetCoinRandomPos(Vector3 startPos, int count, float tweenTime);

  void OnEnable() override;
  void Start() override { Refresh(); }
  void OnDisable() override;

 private:
  void Refresh();
  void OnCoinArrived();
};
