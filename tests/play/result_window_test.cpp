/*
 * Plays runs to their end and checks what the result window shows and pays: coins, mission
 * rewards, their multiplication by ads, confetti and captions. `ReachResult` brings a run to the
 * window with a chosen score and number of coins, and the tests compare the coins owned before and
 * after the claims. Labels, factors and button states are read from the live window through `Get`,
 * so the expected sums follow from what it shows. Most tests run in this process, and the one with
 * a kill uses a child.
 */
#include "game/meta/windows/result_window.h"

#include <array>
#include <csignal>

#include "game/meta/missions/mission_manager.h"
#include "platform/scene/scene.h"
#include "tests/play/game_play_test.h"

namespace test {
namespace {

using testing::Contains;
using testing::Not;

constexpr int kCoinA = 0;
// Beyond the first missions' targets.
constexpr int kGreatScore = 5000;

int CountObjects(const std::string& name) {
  int count = 0;
  // Adds 1 for each transform whose object has that name.
  for (const Ref<Transform>& transform : scene::FindComponents<Transform>()) count += transform->name() == name;
  return count;
}

class ResultWindowTest : public GamePlayTest {
 protected:
  void AwaitAds() { StepSeconds(11); }

  // Stays until the ad can be closed, which earns the reward, and then gives the game 30 frames to
  // pay it. Leaving by "#AdSkip" instead earns nothing.
  void WatchAd() {
    StepSeconds(4);
    Tap("#AdClose");
    Step(30);
  }

  // Loses a run with that outcome, and declines a resurrection.
  void ReachResult(int score, int coins) {
    StartRun();
    StrikeSafely();
    Set("FieldStatusManager.timeBar.value", 0);
    StepSeconds(1.2f);
    // Written straight into the game before the run ends, so that the window reports these numbers
    // and not those of the strike.
    Set("ScoreManager.TotalKill", score);
    Set("CurModeCoinCollector.collectCount", coins);
    RunOutOfTime();
    // The offer of a resurrection does not have to come, so Escape is pressed only if it did.
    if (page() == "Resurrection") PressKey("Escape");
    AwaitPage("ResultWindow");
    StepSeconds(0.5f);
  }

  bool CanPress(const std::string& button) { return Get("ResultWindow." + button + ".interactable"); }
  // The label's text has to begin with a number, or `stoi` throws.
  int Shown(const std::string& label) { return std::stoi(Get("ResultWindow." + label + ".text").get<std::string>()); }
  int runCoins() { return Get("CurModeCoinCollector.collectCount"); }
};

TEST_F(ResultWindowTest, CoinsFromBeforeAResurrectionArePaidAtTheEnd) {
  LaunchToMenu();
  AwaitAds();
  const int owned = Count(kCoinA);
  // The run goes on line by line until it holds a coin, since with none there would be nothing to
  // carry over.
  StartRun();
  while (runCoins() == 0) PlayToLine(line() + 1);
  RunOutOfTime();
  const int coins = runCoins();
  Tap("ResurrectionWindow.okBtn");
  WatchAd();
  ASSERT_TRUE(StepUntil([&] { return isPlaying(); }));
  // The resurrected run keeps its coins, and none of them has been paid out yet.
  EXPECT_GE(runCoins(), coins);
  EXPECT_EQ(Count(kCoinA), owned);

  StrikeSafely();
  RunOutOfTime();
  EXPECT_GE(Shown("collectCoinLbl"), coins);
  // The mission's reward is due only if its button can be pressed, that is, if the run completed
  // the mission.
  const int due = Shown("collectCoinLbl") + (CanPress("missionRewardBtn") ? Shown("rewardLbl") : 0);
  FinishRun();
  EXPECT_EQ(Count(kCoinA), owned + due);
  StartRun();
  EXPECT_EQ(runCoins(), 0);
}

TEST_F(ResultWindowTest, CoinsWaitForTheClaimAndAdsMultiplyBoth) {
  LaunchToMenu();
  AwaitAds();
  int owned = Count(kCoinA);
  ReachResult(kGreatScore, 7);
  EXPECT_THAT(Events(), Contains("sound:newRecord"));
  EXPECT_EQ(CountObjects("Confetti"), 1) << "for the record and the mission together";
  // The coins stay locked until the mission's reward has been claimed.
  EXPECT_FALSE(CanPress("coinCollectBtn") || CanPress("collectCoinShowAdBtn"));
  const int target = Shown("MissionScoreLbl");
  // The factors may differ from run to run, so they are read and not assumed.
  const int missionFactor = Get("ResultWindow.mMission");
  const int coinFactor = Get("ResultWindow.mCoin");
  EXPECT_THAT(missionFactor, testing::AnyOf(2, 3));
  EXPECT_EQ(Get("ResultWindow.multiplyLbl2.text"), "X " + std::to_string(coinFactor));

  Tap("ResultWindow.missionRewardShowAdBtn");
  WatchAd();
  // A reward of 20 with a factor of 3 would add 60. The label is read after the ad and still shows
  // the plain reward.
  owned += Shown("rewardLbl") * missionFactor;
  EXPECT_EQ(Count(kCoinA), owned);
  ASSERT_TRUE(StepUntil([&] { return CanPress("collectCoinShowAdBtn"); }));
  EXPECT_FALSE(CanPress("missionRewardBtn") || CanPress("missionRewardShowAdBtn"));
  EXPECT_THAT(Texts(), Contains(std::to_string(owned))) << "on the counter";

  Tap("ResultWindow.collectCoinShowAdBtn");
  WatchAd();
  AwaitPage("Menu");
  // Only the 7 coins of the run are multiplied here: with a factor of 2 they add 14 to what the
  // mission already paid.
  EXPECT_EQ(Count(kCoinA), owned + 7 * coinFactor);

  // The same score once more: it equals the best without beating it, and meets the next mission,
  // whose target is higher.
  ReachResult(kGreatScore, 0);
  EXPECT_GT(Shown("MissionScoreLbl"), target);
  EXPECT_THAT(Texts(), Not(Contains("New record!"))) << "for equalling the best";
}

TEST_F(ResultWindowTest, ConfettiFallsBehindTheWindowsTextsAndButtons) {
  LaunchToMenu();
  ReachResult(kGreatScore, 7);
  ASSERT_EQ(CountObjects("Confetti"), 1);
  EXPECT_THAT(DrawnOverByParticles(scene::FindComponent<ResultWindow>()->object()), testing::IsEmpty());
  EXPECT_THAT(Pressables(), Contains("Take"));
}

TEST_F(ResultWindowTest, ASkippedAdLeavesOnlyThePlainReward) {
  LaunchToMenu();
  AwaitAds();
  const int owned = Count(kCoinA);
  // A score of 1 is a first record but completes no mission, so there is nothing to claim and the
  // coins are free at once.
  ReachResult(1, 150);
  EXPECT_THAT(Texts(), Contains("New record!"));
  EXPECT_THAT(Texts(), Not(Contains("Claim")));
  Tap("ResultWindow.collectCoinShowAdBtn");
  StepSeconds(1);
  Tap("#AdSkip");
  StepSeconds(1);
  // The ad cannot be tried a second time, and skipping it has paid nothing so far.
  EXPECT_FALSE(CanPress("collectCoinShowAdBtn"));
  EXPECT_EQ(Count(kCoinA), owned);

  // Pressed twice on purpose: the 150 coins must be paid once.
  PressKey("Return");
  PressKey("Return");
  AwaitPage("Menu");
  EXPECT_EQ(Count(kCoinA), owned + 150);
}

TEST_F(ResultWindowTest, WithNoMissionLeftItOnlyPaysTheCoins) {
  LaunchToMenu();
  auto* ladder = MissionManager::Instance()->GetCurModeMission();
  while (ladder->GetCurMissionScore()) ladder->CompleteMission();
  // Read after the missions are completed, so whatever that did to the coins is already included.
  const int owned = Count(kCoinA);

  ReachResult(kGreatScore, 0);
  EXPECT_THAT(Pressables(), testing::AllOf(Contains("Take"), Not(Contains("Multiply"))));
  EXPECT_THAT(Texts(), Not(Contains("Mission")));
  Tap("ResultWindow.coinCollectBtn");
  EXPECT_EQ(Get("SessionAssistant.isWaitResult"), false) << "nothing to wait for";
  AwaitPage("Menu");

  ReachResult(kGreatScore, 5);
  FinishRun();
  EXPECT_EQ(Count(kCoinA), owned + 5);
}

TEST_F(ResultWindowTest, AClaimedRewardSurvivesAKilledProcess) {
  LaunchChild({"--set", "firstScene=Game"});
  AwaitPage("Menu");
  const int owned = Count(kCoinA);
  ReachResult(kGreatScore, 0);
  const int reward = Shown("rewardLbl");
  Tap("ResultWindow.missionRewardBtn");
  // No step comes between the claim and the kill, so the reward must have been saved with the tap
  // itself.
  child->Signal(SIGKILL);
  ASSERT_EQ(child->Wait(), -SIGKILL);
  child.reset();

  LaunchToMenu();
  EXPECT_EQ(Count(kCoinA), owned + reward);
  // The mission has moved on as well, so the same reward cannot be claimed again after the
  // restart.
  EXPECT_EQ(MissionManager::Instance()->GetCurModeMission()->dataIndex, 1);
}

// The language to launch in, with the words that it must show for the heart and for the mission's
// count.
struct Captions {
  const char* language;
  const char* life;
  const char* kills;
};

// What a first run shows, in a language of each kind of text. The numbers come from code; what they mean is said
// beside them.
class ProgressTextsTest : public ResultWindowTest, public testing::WithParamInterface<Captions> {
 protected:
  void SetUp() override { LaunchToMenu({"--language", GetParam().language}); }

  Json Find(const std::string& name) {
    const Json items = Do("ui")["items"];
    for (const Json& item : items) {
      if (item["name"] == name) return item;
    }
    ADD_FAILURE() << "no " << name;
    return {{"text", ""}, {"rect", {0, 0, 0, 0}}};
  }
};

TEST_P(ProgressTextsTest, ReadAsProgressWithCaptions) {
  StartRun();
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"6.25", GetParam().life})) << "the heart names the life it shows";
  // Ends the first run, because `ReachResult` starts one of its own.
  StrikeSafely();
  FinishRun();

  ReachResult(7, 0);
  const Json reached = Find("Reached");
  const Json of = Find("Of");
  const Json target = Find("Target");
  EXPECT_EQ(reached["text"], "7");
  EXPECT_EQ(of["text"], "/");
  EXPECT_EQ(target["text"], Get("ResultWindow.MissionScoreLbl.text"));
  EXPECT_EQ(Get("ResultWindow.curScoreLbl.text"), "7");
  // The three parts are separate elements, so their order is checked by their left edges: "7",
  // "/", target.
  EXPECT_LT(reached["rect"][0], of["rect"][0]);
  EXPECT_LT(of["rect"][0], target["rect"][0]);
  EXPECT_EQ(reached["rect"][1], target["rect"][1]) << "on one line";
  Tap("ResultWindow.coinCollectBtn");
  AwaitPage("Menu");

  Tap("#OpenStatistics");
  AwaitPage("Statistics");
  // Scrolls the list of missions by dragging, and the 20 frames after it let the list move before
  // its rows are read.
  for (int page = 0; page < 3; ++page) Do("drag 264 150 264 740");
  Step(20);
  const auto [listX, listY, listWidth, listHeight] = Find("MissionList")["rect"].get<std::array<int, 4>>();
  int killRows = 0;
  int captions = 0;
  const Json items = Do("ui")["items"];
  for (const Json& item : items) {
    // The y axis points up here, so a caption above its numbers needs 40 more than their top edge.
    // In a list from 100 to 700, a row at 640 with height 20 just counts, and one at 641 does not.
    const auto [x, y, width, height] = item["rect"].get<std::array<int, 4>>();
    // Only rows whose caption would be in view, above their numbers.
    killRows += item["name"] == "Of" && y + height + 40 <= listY + listHeight;
    captions += item["text"] == GetParam().kills;
  }
  // Without a minimum, a list with no rows and no captions would pass the comparison below.
  EXPECT_GE(killRows, 4);
  EXPECT_EQ(captions, killRows) << "each kill row says what it counts";
}

// Names each case after its language, so a failure shows which one it was.
INSTANTIATE_TEST_SUITE_P(, ProgressTextsTest,
                         testing::Values(Captions{"English", "Life", "Defeated"},
                                         Captions{"German", "Leben", "Besiegt"}),
                         [](const auto& info) { return std::string(info.param.language); });

}  // namespace
}  // namespace test
