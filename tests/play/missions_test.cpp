/*
 * Checks that mission targets are followed, paid once and saved, both on the statistics page and
 * in a run. Most tests write a stored profile first and then launch, so the game starts from
 * exactly those values. Results are read from the screen, from the live profile and, where saving
 * matters, from the preferences loaded again. The later tests play a run up to its target of 25
 * and follow the display into the result window or through a resurrection.
 */
#include <algorithm>
#include <map>

#include "game/meta/missions/cur_mission_display.h"
#include "game/meta/missions/statistics_rows.h"
#include "game/meta/profile/current_user.h"
#include "game/meta/profile/user_utils.h"
#include "platform/render/sprite.h"
#include "platform/scene/scene.h"
#include "platform/system/preferences.h"
#include "platform/ui/image.h"
#include "platform/ui/widgets/button.h"
#include "tests/play/game_play_test.h"
#include "tests/support/engine_test.h"

namespace {

using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

constexpr int kDiamond = static_cast<int>(ItemID::Diamond);
// The first row's: the running total of Straight.
constexpr const char* kClaim = "ModeRunningTotalStaticItem.getBtn";

// What a process that was killed now would find.
std::unique_ptr<CurrentUser> SavedProfile() {
  // The profile is built anew from the stored preferences, apart from the live CurrentUser, so a
  // reward that was credited but not saved does not show here.
  preferences::Load();
  return UserUtils::ReadProfileFromDevice();
}

class MissionsPlayTest : public test::GamePlayTest {
 protected:
  // With 7 of an item that the game does not know.
  void LaunchWithValues(const std::map<std::string, std::string>& values) {
    // The values stand in attributes with single quotes, so JSON with its double quotes fits in as
    // it is. A value with a single quote, an ampersand or a less-than sign would have to be
    // escaped by the caller.
    std::string profile = "<user><inventory><item item='777' count='7'/></inventory><myinventory>";
    for (const auto& [key, text] : values) profile += "<item item='" + key + "' count='" + text + "'/>";
    profile += "</myinventory></user>";
    test::WriteFile("data/preferences.json", test::Json{{"currentUser", profile}}.dump());
    LaunchToMenu();
  }

  void OpenStatistics() {
    Tap("#OpenStatistics");
    AwaitPage("Statistics");
    StepSeconds(0.5f);
  }
  void GoBack() {
    Tap("#Back");
    AwaitPage("Menu");
  }
  bool hasBadge() { return Get("MissionManager.newRewardMissionNotice.active"); }
  std::size_t rowCount() {
    // Counts all children of the first row's parent, so rows added twice by a second opening would
    // show as a larger number.
    return scene::FindComponent<StatisticsRow>(Inactive::Include)->transform().parent()->children().size();
  }
};

TEST_F(MissionsPlayTest, AReachedTargetPaysOnceAndIsSavedWithItsReward) {
  // Straight has just reached its target of 300 and ZigZag is one short, so exactly one row offers
  // a claim.
  LaunchWithValues({{"RunningTotal", R"({"Straight":300,"ZigZag":299})"}});
  EXPECT_TRUE(hasBadge());
  OpenStatistics();
  const std::size_t rows = rowCount();
  EXPECT_EQ(std::ranges::count(Pressables(), "Claim"), 1);

  Tap(kClaim);
  EXPECT_THAT(Events(), Contains("sound:Coins"));
  EXPECT_THAT(Texts(), IsSupersetOf({"300", "1000"}));
  const auto saved = SavedProfile();
  EXPECT_EQ(saved->Item(ItemID::Diamond), 2);
  // Straight moves on to its second target, shown above as 1000, and the other six modes stay at
  // their first.
  EXPECT_EQ(saved->Item("RunningTotalMissionData"), "[1,0,0,0,0,0,0]");

  // A click that gets past the disabled button.
  scene::FindComponent<StatisticsRow>()->getBtn->Click();
  EXPECT_EQ(Count(kDiamond), 2);

  GoBack();
  EXPECT_FALSE(hasBadge());
  OpenStatistics();
  EXPECT_EQ(rowCount(), rows);
}

TEST_F(MissionsPlayTest, ARowShowsWhatHappenedSinceItWasLastOpen) {
  LaunchWithValues({});
  OpenStatistics();
  GoBack();
  // The value changes while the page is closed, so the row has to read it again on opening and not
  // show what it held before.
  CurrentUser::Instance()->SetLongValue("MCount_Box", 50);
  OpenStatistics();
  EXPECT_EQ(Get("MonsterKillStaticsWindowItem.curKillCount.text"), "50");
  EXPECT_EQ(Get("MonsterKillStaticsWindowItem.getBtn.interactable"), true);
  scene::FindComponent<MonsterKillStaticsWindowItem>()->getBtn->Click();
  EXPECT_EQ(Count(kDiamond), 1);
}

TEST_F(MissionsPlayTest, DamagedProgressCountsAsMissingAndTheRestStands) {
  // Two values are broken as a whole, one is not a number, and [-1] and [99] parse but point
  // outside the targets.
  LaunchWithValues({{"ModeMissionData", "[-1]"},
                    {"MonsterKillData", "[1,"},
                    {"RunningTotalMissionData", "[99]"},
                    {"MCount_Box", "many"}});
  EXPECT_EQ(Get("MissionManager.lMissions.0.dataIndex"), 0);
  EXPECT_EQ(Get("MissionManager.lKillMission.0.dataIndex"), 0);
  // A number past the last target is kept, and the short list is filled up with zeros to seven
  // entries. The row then counts as finished: a full bar and a button that takes no press.
  EXPECT_EQ(Get("MissionManager.lRunningTotalMissionStatus").dump(), "[99,0,0,0,0,0,0]");
  EXPECT_EQ(Count(777), 7);

  OpenStatistics();
  EXPECT_THAT(Texts(), IsSupersetOf({"Complete", "-"}));
  EXPECT_EQ(Get("ModeRunningTotalStaticItem.slider.value"), 1);
  EXPECT_EQ(Get(std::string(kClaim) + ".interactable"), false);
}

TEST_F(MissionsPlayTest, ARunsTargetIsFollowedAndThenSavedWithItsCoins) {
  LaunchWithValues({});
  EXPECT_EQ(Get("MissionManager.lMissions.5.lTarget.0.rewardType"), "coinB");
  StartRun();
  EXPECT_EQ(Get("CurMissionDisplay.missionLbl.text"), "25");
  while (Get("ScoreManager.TotalKill") < 25) {
    ASSERT_TRUE(isPlaying());
    // Checked before each strike, up to the one that follows kill 24, so the target must not count
    // as reached before the 25th.
    EXPECT_EQ(Get("CurMissionDisplay.isComplete"), false);
    StrikeSafely();
  }
  EXPECT_EQ(Get("CurMissionDisplay.isComplete"), true);
  EXPECT_EQ(Get("CurMissionDisplay.bar.value"), 1);

  RunOutOfTime();
  // A resurrection is not offered after every lost run, so either window may come first.
  if (page() == "Resurrection") Tap("ResurrectionWindow.cancelBtn");
  AwaitPage("ResultWindow");
  StepSeconds(0.5f);
  Tap("ResultWindow.missionRewardBtn");
  const auto saved = SavedProfile();
  EXPECT_EQ(saved->Item(ItemID::coinA), 20);
  EXPECT_EQ(saved->Item("ModeMissionData"), "[1,0,0,0,0,0,0]");
}

TEST_F(MissionsPlayTest, ARunsTargetReachedStaysTickedThroughAResurrection) {
  LaunchWithValues({});
  StepSeconds(11);  // until a rewarded ad is ready
  StartRun();
  const Ref<CurMissionDisplay> display = scene::FindComponent<CurMissionDisplay>();
  // Read through the sprite's name, because the picture is what tells the player that the target
  // is reached.
  const auto cup = [&] { return display->transform().Find("Cup")->object().GetComponent<Image>()->sprite()->name; };
  ASSERT_EQ(cup(), "Ui/Trophy");
  while (Get("ScoreManager.TotalKill") < 25) {
    ASSERT_TRUE(isPlaying());
    StrikeSafely();
  }
  StepSeconds(1);
  ASSERT_EQ(cup(), "Ui/Check");

  RunOutOfTime();
  ASSERT_EQ(page(), "Resurrection");
  Tap("ResurrectionWindow.okBtn");
  ASSERT_TRUE(StepUntil([&] { return testing::Value(Pressables(), Contains("AdClose")); }));
  // Reading the events also empties them, so the last check hears only what comes after the ad is
  // closed.
  Events();
  Tap("#AdClose");
  ASSERT_TRUE(StepUntil([&] { return page() == "Field"; }));
  StepSeconds(1);
  EXPECT_EQ(Get("CurMissionDisplay.isComplete"), true);
  EXPECT_EQ(Get("CurMissionDisplay.bar.value"), 1);
  EXPECT_EQ(cup(), "Ui/Check");
  ASSERT_TRUE(StepUntil([&] { return isPlaying(); }));
  StepSeconds(1);
  EXPECT_THAT(Events(), Not(Contains("sound:item"))) << "the target was reached once";
}

}  // namespace
