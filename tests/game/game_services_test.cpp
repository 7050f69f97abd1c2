/*
 * Checks how a leaderboard entry marks a changed rank, and how the board service retries, submits
 * and fetches. Boards are files below the data directory, so a test makes one fail by overwriting
 * it with text that is no board. SetUp spawns the services that the boards depend on and records
 * the simulated time of each refresh; StartBoards then adds the boards and waits for the sign-in.
 */
#include <string>
#include <vector>

#include "game/meta/menu/cur_mode_info.h"
#include "game/meta/profile/current_user.h"
#include "game/services/game_services/my_google_manager.h"
#include "game/services/leaderboards/ranking_system.h"
#include "platform/scene/time.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "tests/game/game_test.h"

namespace {

using Change = RankingSystem::LeaderboardInfo::Change;

// The boards of one mode, with the services that feed them, and a signed-in player.
class LeaderboardTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Spawn("ProfileAssistant: {}");
    Spawn("ScoreManager: {countLbl: ., lblAni: .}\nText: {}\nClipPlayer: {}");
    account = Spawn("MyGoogleManager: {}")->GetComponent<MyGoogleManager>();
    CurModeInfo::OnRefresh.Add(Callback<>::Unowned([this] { refreshes.push_back(time::now()); }));
  }

  // Kept apart from SetUp so that a test can spoil a board file before it is first read.
  void StartBoards() {
    boards = Spawn("RankingSystem: {lInfo: [{levelType: Straight, highScoreID: Best, runningTotalID: Total}]}")
                 ->GetComponent<RankingSystem>();
    ASSERT_TRUE(StepUntil([&] { return account->IsLogIn(); }));
  }

  static std::string Board(const std::string& id) {
    return platform::files::Join(application::dataDir(), "cloud/boards/" + id + ".json");
  }

  Ref<MyGoogleManager> account;
  Ref<RankingSystem> boards;
  std::vector<double> refreshes;
};

TEST_F(LeaderboardTest, ARankNumberThatGrowsIsMarkedUp) {
  RankingSystem::LeaderboardInfo info;
  // The first rank, 12, counts as Up against an entry with no rank yet; 12 to 9 is Down, and 9
  // again a Tie.
  const std::pair<std::int64_t, Change> fetches[] = {{12, Change::Up}, {9, Change::Down}, {9, Change::Tie}};
  for (const auto& [rank, change] : fetches) {
    info.SetBestRank({.rank = rank});
    // One more than the best rank, so that a mix-up of the two would show in the stored items.
    info.SetTotalRank({.rank = rank + 1});
    EXPECT_EQ(info.bestChange, change) << rank;
    EXPECT_EQ(info.totalChange, change) << rank;
  }
  EXPECT_EQ(CurrentUser::Instance()->Item("LeaderBoardBestStraight"), "9");
  EXPECT_EQ(CurrentUser::Instance()->Item("LeaderBoardTotalStraight"), "10");
}

TEST_F(LeaderboardTest, AFailingBoardIsAskedFourTimesWithGrowingRestsAndThenLeftAlone) {
  platform::files::Replace(Board("Best"), "not a board");
  StartBoards();
  std::vector<double> asked;
  log::AddListener([&](const log::Message& message) {
    if (message.text.find("could not read the board Best") != std::string::npos) asked.push_back(time::now());
  });
  // The rests of 23.1, 26.1 and 29.1 s add up to 78.3 s, so all four attempts fit.
  StepSeconds(100);
  ASSERT_EQ(asked.size(), 4u);
  // Each rest follows a poll of a tenth of a second.
  for (std::size_t attempt = 1; attempt < asked.size(); ++attempt) {
    EXPECT_NEAR(asked[attempt] - asked[attempt - 1], 20.1 + 3 * static_cast<double>(attempt), 0.05) << attempt;
  }
  EXPECT_FALSE(boards->isRetreveRutine);
  ASSERT_EQ(refreshes.size(), 1u);
  EXPECT_NEAR(refreshes[0], asked.back(), 0.2) << "the total board is not asked";
}

TEST_F(LeaderboardTest, ARunWithoutANewBestSendsAndFetchesOnlyTheTotal) {
  StartBoards();
  const RankingSystem::LeaderboardInfo& info = *boards->GetRank(LevelType::Straight);
  // The first fetch has to be over before the file is spoiled, or it would run into the bad board
  // itself.
  ASSERT_TRUE(StepUntil([&] { return info.totalRankNum != 0 && !boards->isRetreveRutine; }, 60 * 60));
  // Reading this file would fail and start the long rests, and sending a score would replace its
  // text. The checks below rule out both.
  platform::files::Replace(Board("Best"), "not a board");
  refreshes.clear();
  // The -1 says that there is no new best; 7 is the total.
  boards->SubmitScore(LevelType::Straight, -1, 7);
  StepSeconds(1);
  EXPECT_THAT(refreshes, testing::SizeIs(1)) << "at once after the total";
  EXPECT_EQ(info.totalRank.score, "7");
  EXPECT_EQ(platform::files::Read(Board("Best")), "not a board");

  account->SignOutFlow();
  StepSeconds(1);
  boards->SubmitScore(LevelType::Straight, 30, 40);
  StepSeconds(1);
  EXPECT_EQ(info.totalRank.score, "7") << "signed out";
  EXPECT_THAT(platform::files::Read(Board("Total")), testing::Not(testing::HasSubstr("40")));
}

}  // namespace
