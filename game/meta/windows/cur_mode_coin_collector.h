#pragma once

#include "framework/core/scene_assistant.h"
#include "platform/content/asset.h"
#include "platform/content/template.h"

namespace platform {
class ClipPlayer;
class Image;
class Sprite;
class Text;
}  // namespace platform

// Counts the coins of a run, from 0 whenever it is enabled. They reach the profile only in the result window.
class CurModeCoinCollector : public SceneAssistant<CurModeCoinCollector> {
 public:
  static void Describe(Type<CurModeCoinCollector>& type);

  Ref<ClipPlayer> ani;
  Ref<Image> icon;
  Ref<Text> countLbl;
  Template collectCoinTemplate;
  float tweenTimeMin = 0.5f;
  float tweenTimeMax = 1;

  int collectCount = 0;
  // The current mode's coin, which the counter and its flying coins show.
  AssetRef<Sprite> coinSprite;

  // Sends coins from that place on the field to the counter. Each counts when it arrives.
  void Collect(Vector3 fieldPosition, int count);

  void OnEnable() override;
  void Start() override;

 private:
  void OnCoinArrived();

  Ref<Transform> endPos_;
};
