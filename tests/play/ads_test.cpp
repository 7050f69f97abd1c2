/*
 * Plays the game with its test ads and checks when ads appear, what they pay and how failures are
 * handled. LaunchWithAds starts the game and shortens the interval between interstitials to 4
 * seconds. Tests then request ads and compare the answers collected in rewards and the ad events
 * returned by Shown. The waits lie just before or after a limit, so their lengths and order
 * matter.
 */
#include "game/gameplay/project.h"
#include "game/meta/labels/reference.h"
#include "game/meta/profile/current_user.h"
#include "game/services/ads/my_advertising.h"
#include "platform/content/template.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "tests/play/game_play_test.h"

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class AdsTest : public GamePlayTest {
 protected:
  void LaunchWithAds(const std::vector<std::string>& options = {}) {
    LaunchToMenu(options);
    Set("MyAdvertising.minIntervalShowSec", 4);
    StepSeconds(1);
  }

  static MyAdvertising& ads() { return *MyAdvertising::Instance(); }
  static bool IsReady(AdType type) { return ads().CountOfReadyAds(type) > 0; }

  static void SetRecord(int runs, int bestScore) {
    CurrentUser::Instance()->playCount = runs;
    CurrentUser::Instance()->SetIntValue("BestScoreStraight", bestScore);
  }

  void RequestReward() {
    ads().ShowRewardedAds(Callback<bool>::Unowned([this](bool isEarned) { rewards.push_back(isEarned); }));
  }

  // Skips the ad that the request brings up, if any.
  bool Interrupts() {
    ads().ShowNonRewardedAds();
    Step();
    // The skip button can be tapped only if an ad came up, so the success of the tap is the
    // answer.
    const bool isShown = Try("tap #AdSkip")["ok"];
    Step(3);
    return isShown;
  }

  // Since the last call.
  std::vector<std::string> Shown() {
    std::vector<std::string> events = Events();
    std::erase_if(events, [](const std::string& event) { return !event.starts_with("ad:"); });
    return events;
  }

  // Replaces the long rest that the scene starts with by a short one, and waits that out.
  void Rest() {
    RequestReward();
    Step();
    Tap("#AdSkip");
    StepSeconds(4.1f);
  }

  std::vector<bool> rewards;
};

TEST_F(AdsTest, ARewardIsEarnedOnlyByWatchingToTheEndInRealTime) {
  LaunchWithAds();
  RequestReward();
  // The ad runs for 3 seconds. Shortly before that it offers a skip, which earns nothing, and
  // shortly after it a close, which pays.
  StepSeconds(2.9f);
  EXPECT_THAT(Pressables(), ElementsAre("AdSkip"));
  Tap("#AdSkip");
  Step(3);

  // With game time stopped the ad must still run to its end.
  time::set_scale(0);
  RequestReward();
  StepSeconds(3.1f);
  EXPECT_THAT(Pressables(), ElementsAre("AdClose"));
  Tap("#AdClose");
  Step(3);
  EXPECT_THAT(rewards, ElementsAre(false, true));
  EXPECT_THAT(Shown(), ElementsAre("ad:banner", "ad:rewarded", "ad:rewarded"));
}

TEST_F(AdsTest, NoKeyReachesThePageBehindAnAd) {
  LaunchWithAds();
  Tap("#OpenStatistics");
  AwaitPage("Statistics");
  RequestReward();
  Step();
  // The first Escape closes the ad unrewarded and leaves the page open; the second one reaches the
  // page.
  PressKey("Escape");
  StepSeconds(1);
  EXPECT_THAT(rewards, ElementsAre(false));
  EXPECT_EQ(page(), "Statistics");
  PressKey("Escape");
  AwaitPage("Menu");
}

TEST_F(AdsTest, AnInterstitialNeedsASeasonedPlayerAndARest) {
  LaunchWithAds();
  SetRecord(6, 51);
  EXPECT_FALSE(Interrupts()) << "just after the start";
  Rest();
  // The record is tried just short of each limit: 5 runs or a best score of 50 is too little,
  // while 6 and 51 pass. The refusals don't restart the rest, since the last request succeeds
  // without another wait.
  SetRecord(5, 51);
  EXPECT_FALSE(Interrupts());
  SetRecord(6, 50);
  EXPECT_FALSE(Interrupts());
  SetRecord(6, 51);
  EXPECT_TRUE(Interrupts());

  StepSeconds(3);
  EXPECT_FALSE(Interrupts());
  RequestReward();
  Step();
  Tap("#AdSkip");
  StepSeconds(3);
  EXPECT_FALSE(Interrupts()) << "a rewarded ad starts the rest again";
  StepSeconds(1);
  EXPECT_TRUE(Interrupts());

  StepSeconds(4);
  // With ads skipped the reward is granted within the request, before any frame has passed. The
  // two earlier false entries come from Rest and from the skip above.
  Project::Instance()->isSkipAds = true;
  EXPECT_FALSE(Interrupts());
  RequestReward();
  EXPECT_THAT(rewards, ElementsAre(false, false, true));
}

TEST_F(AdsTest, OwningNoAdsLeavesOnlyTheRewardedOnes) {
  int announcements = 0;
  MyAdvertising::OnNoAds.Add(Callback<>::Unowned([&] { ++announcements; }));
  LaunchWithAds();
  SetRecord(6, 51);
  Rest();
  EXPECT_THAT(Texts(), Contains("TEST AD"));
  // Two items are given, but the loss of ads must be announced once.
  Do("give 100 1");
  Do("give 0 1");
  EXPECT_FALSE(Interrupts());
  EXPECT_THAT(Texts(), testing::Not(Contains("TEST AD")));
  EXPECT_EQ(announcements, 1);
  // Saved before quitting, so that the next launch can know of it. Events are then emptied to
  // leave just those of the second run.
  CurrentUser::Instance()->Save();
  Quit();

  Events();
  LaunchChild({"--set", "firstScene=Game"});
  StepSeconds(2);
  EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(AdsTest, AFailedStartSilencesAllAds) {
  LaunchWithAds({"--fail", "ads.init"});
  StepSeconds(3);
  RequestReward();
  // The request is answered at once, so a caller isn't left waiting for an ad that can't come.
  EXPECT_THAT(rewards, ElementsAre(false));
  EXPECT_FALSE(IsReady(AdType::Regular));
  EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(AdsTest, AFailedShowEarnsNothingAndAFailedLoadIsRepeated) {
  LaunchWithAds({"--fail", "ads.load"});
  StepSeconds(1);
  EXPECT_THAT(Shown(), ElementsAre("ad:banner"));

  // Both failures are set before the request: the show fails, and so does the load that follows
  // it.
  Do("fail ads.show");
  Do("fail ads.load");
  RequestReward();
  // The failure is reported later and not from within the request. The ad is used up all the same,
  // and a further load makes one ready shortly afterwards.
  EXPECT_THAT(rewards, IsEmpty());
  StepSeconds(0.9f);
  EXPECT_THAT(rewards, ElementsAre(false));
  EXPECT_FALSE(IsReady(AdType::Rewarded));
  EXPECT_EQ(Reference::Get("Ready Rewarded Ad"), 0);
  StepSeconds(0.3f);
  EXPECT_TRUE(IsReady(AdType::Rewarded));
  EXPECT_EQ(Reference::Get("Ready Rewarded Ad"), 1);
  EXPECT_THAT(Shown(), IsEmpty());
}

TEST_F(AdsTest, ACoinPackPaysForAWatchedAdOnly) {
  WriteContent("templates/Cell.yaml", R"(
Canvas: {}
CoinsPackAD: {showBtn: Watch, rewardCountLbl: Watch/Count, rewardItemIcon: Watch, rewardItemType: coinB}
children: [{name: Watch, UiRect: {size: 99}, Image: {}, Button: {}, children: [{name: Count, Text: {}}]}]
)");
  LaunchWithAds();
  const Ref<SceneObject> cell = Instantiate(Template::Load("Cell"));
  const int before = Count(1);
  Step();
  EXPECT_THAT(Texts(), Contains("+20"));
  Tap("#Watch");
  // The load after this ad fails, so the button has nothing to offer and is disabled until the
  // repeated load succeeds.
  Do("fail ads.load");
  Tap("#AdSkip");
  Step(5);
  EXPECT_EQ(Get("CoinsPackAD.showBtn.interactable"), false);

  StepSeconds(1.2f);  // until the retried load is announced
  Tap("#Watch");
  StepSeconds(3.1f);
  Tap("#AdClose");
  Step(2);
  // The total rose by a single reward, so the skipped ad paid nothing.
  EXPECT_EQ(Count(1), before + 20);

  StepSeconds(1);
  EXPECT_TRUE(IsReady(AdType::Rewarded));
  EXPECT_EQ(Get("CoinsPackAD.showBtn.interactable"), false) << "until the cell is shown again";
  cell->SetActive(false);
  cell->SetActive(true);
  EXPECT_EQ(Get("CoinsPackAD.showBtn.interactable"), true);
}

}  // namespace
}  // namespace test
