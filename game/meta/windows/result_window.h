#pragma once

#include <optional>

#include "game/meta/missions/mission_ladder.h"
#include "game/meta/profile/item_id.h"
#include "platform/base/color.h"
#include "platform/content/template.h"

namespace platform {
class Button;
class Image;
class Slider;
class Text;
class UiRect;
}  // namespace platform

// Ends a run: shows its score, pays the mode's mission when its target was reached, and then the run's coins. A
// rewarded ad multiplies either. Each showing needs a fresh copy.
class ResultWindow : public Component {
 public:
  static void Describe(Type<ResultWindow>& type);

  Ref<Text> curScoreLbl;
  Ref<SceneObject> newRecord;
  Template congratulation;

  Ref<SceneObject> missionInfoRoot;
  Ref<Slider> missionBar;
  Ref<Text> MissionScoreLbl;
  Ref<Image> rewardTypeIcon;
  Ref<Text> rewardLbl;
  Ref<SceneObject> missionRewardBtnGroup;
  Ref<Button> missionRewardBtn;
  Ref<Button> missionRewardShowAdBtn;
  Ref<Text> multiplyLbl;

  Ref<Image> collectCoinIcon;
  Ref<Text> collectCoinLbl;
  Ref<Button> coinCollectBtn;
  Ref<Button> collectCoinShowAdBtn;
  Ref<Text> multiplyLbl2;

  // The multipliers are drawn from 2 up to these. A label that shows the highest pulses to the colour.
  int maxMMission = 3;
  int maxMCoin = 4;
  Color maxMultiplyLblColor;

  // A reward's flying icons, and where they appear.
  Template coinA;
  Template coinB;
  Template coinC;
  Template coinD;
  Ref<UiRect> spawnBoundary;

  // Credits at once, without saving. Calls back when the icons have flown to the counter.
  void Reward(ItemID item, int rewardCount, Callback<> onFinish);

  void Start() override;

 private:
  // Returns whether its target was reached.
  bool ShowMission(int score);
  void ShowCoins();
  int DrawMultiplier(Ref<Text> label, int highest);
  void SpawnFirework();

  void EnableMissionButtons(bool isEnabled);
  void EnableCoinButtons(bool isEnabled);
  // Calls `take` with the multiplier for a watched ad. Otherwise only `plainButton` comes back.
  void MultiplyByAd(void (ResultWindow::*take)(int), int multiplier, Ref<Button> plainButton);
  void Claim(int multiplier);
  void Collect(int multiplier);
  Routine IReward(ItemID item, int rewardCount, Callback<> onFinish);

  std::optional<MissionScore> ms_;
  int mMission_ = 0;
  int mCoin_ = 0;
  bool isSpawnFireWork_ = false;
};
