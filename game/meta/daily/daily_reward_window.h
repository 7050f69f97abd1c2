#pragma once

#include "game/meta/daily/reward_item.h"
#include "platform/content/template.h"

namespace platform {
class Button;
class ClipPlayer;
class Image;
class Text;
class UiRect;
}  // namespace platform

// Shows the reward that a claim has credited: its icons fly to the counter, and then the window appears. Each showing
// needs a fresh copy.
class DailyRewardWindow : public Component {
 public:
  static void Describe(Type<DailyRewardWindow>& type);

  static void OpenWindow(RewardItem reward);

  // The flying icons, and where they appear.
  Template itemTemplate;
  Ref<UiRect> spawnBoundary;

  // These wait until the icons have flown.
  Ref<SceneObject> root;
  Ref<ClipPlayer> ani;
  Ref<Button> okBtn;

  Ref<Image> rewardItemImage;
  Ref<Text> rewardCountLbl;

  void Start() override;

 private:
  Routine Reveal();

  static inline RewardItem rItem_;
};
