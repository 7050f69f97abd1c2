/*
 * Exercises sign-in, saved games and score boards against services that keep their data as JSON
 * files under data/cloud. Calls answer through callbacks in the next frame; Ask hides this by
 * making the call, stepping once and returning the answer, and the short helpers are built on it.
 * Saved games open only after a sign-in, so the tests on stored data begin with one. Some tests
 * write the JSON files themselves to set up earlier or damaged data.
 */
#include "platform/plugins/game_services.h"

#include <optional>
#include <string>

#include "platform/system/application.h"
#include "platform/system/files.h"
#include "tests/support/engine_test.h"

namespace platform {
namespace {

using game_services::BoardScore;
using game_services::OpenResult;

class GameServices : public test::EngineTest {
 protected:
  static game_services::Client& services() { return game_services::client(); }

  // The answer of a call, which comes in the next frame.
  template <class Answer, class Call>
  Answer Ask(Call call) {
    // The outer optional tells a missing answer from one that is itself empty, as Place may give.
    // The callback writes into this local, so the answer has to arrive before Ask returns.
    std::optional<Answer> answer;
    call(Callback<Answer>::Unowned([&](Answer given) { answer = std::move(given); }));
    EXPECT_FALSE(answer.has_value()) << "answered inside the call";
    Step();
    EXPECT_TRUE(answer.has_value());
    // The fallback keeps a missing answer a plain failed expectation.
    return answer.value_or(Answer());
  }

  bool SignIn() {
    return Ask<bool>([](Callback<bool> done) { services().SignIn(std::move(done)); });
  }
  bool SignInSilently() {
    return Ask<bool>([](Callback<bool> done) { services().SignInSilently(std::move(done)); });
  }
  OpenResult Open(const std::string& name) {
    return Ask<OpenResult>([&](Callback<OpenResult> done) {
      services().Open(name, true, game_services::ConflictPolicy::LastKnownGood, std::move(done));
    });
  }
  bool Submit(const std::string& board, std::int64_t score) {
    return Ask<bool>([&](Callback<bool> done) { services().SubmitScore(board, score, "Tag", std::move(done)); });
  }
  std::optional<BoardScore> Place(const std::string& board) {
    return Ask<std::optional<BoardScore>>(
        [&](Callback<std::optional<BoardScore>> done) { services().LoadPlayerScore(board, std::move(done)); });
  }
};

TEST_F(GameServices, OnlyAnAccountThatSignedInHereSignsInSilently) {
  EXPECT_FALSE(SignInSilently());
  EXPECT_FALSE(services().isSignedIn());
  EXPECT_FALSE(Open("SaveFile").succeeded) << "nobody is signed in";
  ASSERT_TRUE(SignIn());
  EXPECT_TRUE(services().lastSignedInAccount().has_value());

  // Signing out keeps the account known, so a silent sign-in works afterwards; revoking access
  // forgets it.
  services().SignOut({});
  Step();
  EXPECT_TRUE(SignInSilently());
  services().RevokeAccess({});
  Step();
  EXPECT_FALSE(services().isSignedIn());
  EXPECT_FALSE(services().lastSignedInAccount().has_value());
  EXPECT_FALSE(SignInSilently());
}

TEST_F(GameServices, ASnapshotKeepsItsBytesAndItsMetadataAcrossCommits) {
  ASSERT_TRUE(SignIn());
  OpenResult opened = Open("SaveFile");
  ASSERT_TRUE(opened.succeeded && opened.snapshot);
  EXPECT_EQ(opened.snapshot->Read(), "") << "made when missing";
  // The length is given because the text holds a zero byte: 7 characters of JSON plus \0 and \xff
  // make 9.
  opened.snapshot->Write(std::string("{\"a\":1}\0\xff", 9));
  const auto committed = Ask<std::optional<game_services::SnapshotMetadata>>([&](auto done) {
    services().CommitAndClose(opened.snapshot, {.description = "today", .progressValue = 10}, std::move(done));
  });
  ASSERT_TRUE(committed);
  EXPECT_EQ(committed->description, "today");

  const OpenResult again = Open("SaveFile");
  ASSERT_TRUE(again.snapshot);
  EXPECT_EQ(again.snapshot->Read(), std::string("{\"a\":1}\0\xff", 9));
  EXPECT_EQ(again.snapshot->metadata().progressValue, 10);
  // Left out of the commit, so it reads back as 0.
  EXPECT_EQ(again.snapshot->metadata().playedTime, 0);
  EXPECT_EQ(again.snapshot->metadata().description, "today");
}

TEST_F(GameServices, ASavedGameWithDamagedMetadataStillOpensAndHidesNoOther) {
  ASSERT_TRUE(SignIn());
  // "{}" in Base64.
  test::WriteFile("data/cloud/snapshots/SaveFile.json",
                  R"({"description":7,"progressValue":"10","playedTime":5,"lastModified":null,"data":"e30="})");
  test::WriteFile("data/cloud/snapshots/Broken.json", R"({"description":"x","data":5})");
  test::WriteFile("data/cloud/snapshots/Other.json", R"({"description":"b","progressValue":1,"playedTime":2,)"
                                                     R"("lastModified":3,"data":""})");
  const OpenResult opened = Open("SaveFile");
  ASSERT_TRUE(opened.snapshot);
  EXPECT_EQ(opened.snapshot->Read(), "{}");
  EXPECT_EQ(opened.snapshot->metadata().playedTime, 5);
  // A field of the wrong type falls back alone: the text "10" reads as 0 while playedTime keeps
  // its 5.
  EXPECT_EQ(opened.snapshot->metadata().progressValue, 0);
  EXPECT_FALSE(Open("Broken").succeeded) << "without its data a saved game is nothing";

  const auto listed = Ask<std::optional<std::vector<game_services::SnapshotMetadata>>>(
      [](auto done) { services().LoadSnapshots(std::move(done)); });
  ASSERT_TRUE(listed);
  std::vector<std::string> names;
  for (const auto& metadata : *listed) names.push_back(metadata.name);
  // Broken has no usable data and is left out without ending the listing.
  EXPECT_THAT(names, testing::UnorderedElementsAre("SaveFile", "Other"));
}

TEST_F(GameServices, ADamagedScoreCostsNoOtherAndIsKeptAsItWas) {
  const std::string damaged = R"({"player":"eve","score":"many","tag":""})";
  test::WriteFile("data/cloud/boards/Best.json",
                  R"({"scores":[{"player":"ann","score":50,"tag":""},)" + damaged + "]}");
  ASSERT_TRUE(SignIn());
  ASSERT_TRUE(Submit("Best", 30));
  const std::optional<BoardScore> place = Place("Best");
  ASSERT_TRUE(place);
  // Just ann's 50 stands above 30; the entry without a numeric score takes no place.
  EXPECT_EQ(place->rank, 2);
  // The board now holds the new score too, yet the damaged entry is still there character by
  // character.
  EXPECT_THAT(files::Read(files::Join(application::dataDir(), "cloud/boards/Best.json")), testing::HasSubstr(damaged));
}

TEST_F(GameServices, ANameThatWouldLeaveItsFolderIsRefused) {
  ASSERT_TRUE(SignIn());
  // Separators, a leading dot and an empty name lead to an ordinary failed answer from opening,
  // submitting and loading alike.
  for (const std::string name : {"../SaveFile", "a/b", ".hidden", "", "/etc/passwd"}) {
    EXPECT_FALSE(Open(name).succeeded) << name;
    EXPECT_FALSE(Submit(name, 1)) << name;
    EXPECT_FALSE(Place(name)) << name;
  }
  EXPECT_FALSE(files::Exists(files::Join(application::dataDir(), "SaveFile.json")));
}

TEST_F(GameServices, ABoardKeepsTheBestScoreOfEachPlayerAndTiesSharePlaces) {
  test::WriteFile("data/cloud/boards/Best.json",
                  R"({"scores":[{"player":"ann","score":50,"tag":""},{"player":"bob","score":20,"tag":""}]})");
  ASSERT_TRUE(SignIn());
  // A board without a score of this player still gives an answer, with rank 0, unlike the empty
  // answer for a refused name.
  EXPECT_EQ(Place("Best")->rank, 0) << "no score yet";
  EXPECT_TRUE(Submit("Best", 20));
  // The scores are 50, 20 and 20: a place is one more than the number of better scores, so both
  // twenties are second.
  EXPECT_EQ(Place("Best")->rank, 2);
  EXPECT_TRUE(Submit("Best", 60));
  // Accepted, but the better 60 stays on the board.
  EXPECT_TRUE(Submit("Best", 5));
  const std::optional<BoardScore> best = Place("Best");
  ASSERT_TRUE(best);
  EXPECT_EQ(best->rank, 1);
  EXPECT_EQ(best->rawScore, 60);
  EXPECT_EQ(best->displayScore, "60");
}

}  // namespace
}  // namespace platform
