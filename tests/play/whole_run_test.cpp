/*
 * Plays whole sessions and checks what they leave behind: the coins, the best score and the totals
 * in the profile, and the offer to go on after an ad. PlayUntilOffer plays a few lines and lets
 * the time run out, which brings up the offer, and the tests that use it then watch the ad or skip
 * it. The longest test quits and launches again to show that the profile outlives the process.
 */
#include "tests/play/game_play_test.h"

namespace {

using testing::IsSupersetOf;

constexpr int kCoinA = 0;

class WholeRun : public test::GamePlayTest {
 protected:
  // Returns the run's score.
  int PlayUntilOffer() {
    StartRun();
    PlayToLine(4);
    RunOutOfTime();
    EXPECT_EQ(page(), "Resurrection");
    return Get("ScoreManager.TotalKill");
  }

  // Waits for the button first, as those of an ad do not come up at once.
  void TapWhenShown(const std::string& name) {
    ASSERT_TRUE(StepUntil([&] { return std::ranges::count(Pressables(), name) > 0; })) << name;
    Tap("#" + name);
  }

  // Inventory values are stored as text: numbers are compared as strings, and RunningTotal is JSON
  // within a string, to be parsed on its own.
  test::Json Stored(const std::string& key) { return Do("profile")["value"]["myinventory"][key]; }
};

TEST_F(WholeRun, FromTheFirstStartALongRunIsPaidAndANewProcessFindsIt) {
  Launch();
  Step(2);
  Tap("MyTermsOfUse.confirmBtn");
  AwaitPage("Menu");
  const int coinsBefore = Count(kCoinA);
  StartRun();
  PlayToLine(101);
  // Drops the sounds of play, so that those found below come from the end of the run.
  Events();
  RunOutOfTime();
  EXPECT_THAT(Events(), IsSupersetOf({"sound:PlayerDie", "sound:GameOver", "vibrate:200"}));

  const int score = Get("ScoreManager.TotalKill");
  const int picked = Get("CurModeCoinCollector.collectCount");
  EXPECT_GE(score, 100);
  EXPECT_GT(picked, 0);
  EXPECT_EQ(Count(kCoinA), coinsBefore) << "coins are credited in the result window";

  FinishRun();
  const int coins = Count(kCoinA);
  // At least, not exactly: the result window may credit more than was picked up on the road.
  EXPECT_GE(coins, coinsBefore + picked);
  EXPECT_EQ(Get("ScoreManager.TotalKill"), 0);
  EXPECT_EQ(Get("SessionAssistant.mode"), "Menu");
  Quit();

  // The terms are not asked for again.
  LaunchChild();
  AwaitPage("Menu");
  EXPECT_EQ(Count(kCoinA), coins);
  EXPECT_EQ(Stored("BestScoreStraight"), std::to_string(score));
  EXPECT_EQ(Do("profile")["value"]["playCount"], 1);

  // A weaker run adds to the totals and leaves the best alone.
  StartRun();
  PlayToLine(3);
  // Read before FinishRun, which sets the score back to 0.
  const int total = score + Get("ScoreManager.TotalKill").get<int>();
  FinishRun();
  EXPECT_EQ(Stored("BestScoreStraight"), std::to_string(score));
  EXPECT_EQ(test::Json::parse(Stored("RunningTotal").get<std::string>())["Straight"], total);
  EXPECT_EQ(Do("profile")["value"]["score"], total);
}

TEST_F(WholeRun, AWatchedAdResurrectsOnceInEachRun) {
  LaunchToMenu();
  const int score = PlayUntilOffer();
  Tap("ResurrectionWindow.okBtn");
  TapWhenShown("AdClose");
  ASSERT_TRUE(StepUntil([&] { return isPlaying(); }));
  EXPECT_EQ(page(), "Field");

  PlayToLine(line() + 3);
  // The score goes on from its value before the resurrection, with at least one point for each of
  // the three lines.
  EXPECT_GE(Get("ScoreManager.TotalKill"), score + 3);
  RunOutOfTime();
  // The second end of the same run goes straight to the result. The new run below gets an offer
  // again, so the limit holds for one run.
  EXPECT_EQ(page(), "ResultWindow");

  FinishRun();
  PlayUntilOffer();
}

TEST_F(WholeRun, ASkippedAdEndsTheRun) {
  LaunchToMenu();
  PlayUntilOffer();
  Tap("ResurrectionWindow.okBtn");
  TapWhenShown("AdSkip");
  AwaitPage("ResultWindow");
  EXPECT_FALSE(isPlaying());
  FinishRun();
}

TEST_F(WholeRun, WithNoAdReadyThereIsNoOffer) {
  // The ads fail to start, so none can be ready when the time runs out.
  LaunchToMenu({"--fail", "ads.init"});
  StartRun();
  PlayToLine(1);
  RunOutOfTime();
  EXPECT_EQ(page(), "ResultWindow");
}

}  // namespace
