/*
 * Plays the game against a cloud kept as files in a folder, and checks saved games, leaderboards,
 * sign-in and sharing as the player meets them. A device is a name with a data folder of its own:
 * starting the same name again is a restart, starting another is a second device, and the two meet
 * only in the cloud folder. The tests write rivals and foreign saves straight into that folder.
 * The places on the boards are stored in the profile, so a test that compares profiles closely
 * waits for them before it takes the first one.
 */
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/data/base64.h"
#include "platform/scene/scene.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "platform/ui/hit_test.h"
#include "tests/play/game_play_test.h"
#include "tests/support/engine_test.h"
#include "tests/support/xml_characters.h"

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;

// The board of the best Lagoon runs, where a rival can be put.
constexpr const char* kLagoonBest = "cloud/boards/Lagoon_Best.json";

class CloudTest : public GamePlayTest {
 protected:
  // Only builds the options, for tests that launch without the wait for a sign-in that StartDevice
  // adds.
  std::vector<std::string> Device(const std::string& name) const {
    return {"--data-dir", TempDir() + "/" + name, "--set", "cloudDir=" + TempDir() + "/cloud",
            "--set",      "firstScene=Game"};
  }
  // A device with a data folder of its own, on the one cloud folder of the test.
  void StartDevice(const std::string& name, const std::vector<std::string>& more = {}) {
    std::vector<std::string> options = Device(name);
    options.insert(options.end(), more.begin(), more.end());
    LaunchChild(options);
    AwaitPage("Menu");
    AwaitSignIn(true);
  }
  void AwaitSignIn(bool isSignedIn) {
    ASSERT_TRUE(StepUntil([&] { return Get("MyGoogleManager.IsLogIn") == isSignedIn; }, 120)) << isSignedIn;
  }
  // For the long waits: it looks every half a second.
  [[nodiscard]] bool StepForUntil(float seconds, platform::FunctionRef<bool()> condition) {
    // The condition is looked at before each step, so one that already holds costs no time, and
    // once more after the last step. A wait of 30 seconds takes at most 60 steps.
    for (float waited = 0; waited < seconds && !condition(); waited += 0.5f) StepSeconds(0.5f);
    return condition();
  }
  // Until the places on every board have been fetched after the sign-in, which takes minutes of rests. Each has one,
  // since the sign-in sends every record.
  void AwaitRanks() {
    const auto isDone = [&] {
      // Both parts are needed: a flag that says no fetching is under way cannot tell a finished
      // round from one that has yet to begin, so a filled-in number is asked for too.
      return Get("RankingSystem.lInfo.6.totalRankNum") != 0 && Get("RankingSystem.isRetreveRutine") == false;
    };
    ASSERT_TRUE(StepForUntil(400, isDone));
  }

  void OpenOptions() {
    Tap("#OpenOptions");
    AwaitPage("Options");
  }
  // Presses a button of the options' cloud card, and waits for the page where its flow ends.
  void AskTheCloud(const std::string& button, const std::string& endPage) {
    OpenOptions();
    Tap("#" + button);
    // The progress page has to be up right after the tap, before the cloud has answered.
    EXPECT_EQ(page(), "Progress");
    AwaitPage(endPage);
  }
  void Dismiss() {
    Tap("#CloudOk");
    AwaitPage("Menu");
  }

  void ClaimGift() {
    Tap("#ClaimGift");
    AwaitPage("DailyRewardWindow");
    PressKey("Escape");
    AwaitPage("Menu");
  }
  // Turns the matcher into a plain bool and records no failure, so a test can expect either
  // answer.
  bool IsGiftOffered() { return testing::Value(Pressables(), Contains("ClaimGift")); }

  void PlayRun(int lines) {
    StartRun();
    PlayToLine(lines);
    StrikeUntilDead();
    FinishRun();
  }

  Json Profile() { return Do("profile")["value"]; }
  // A missing key gives null instead of an exception, so two profiles that both lack it compare as
  // equal. The values are strings, numbers included: a mode is "1", not 1.
  static Json Stored(const Json& profile, const std::string& key) { return profile["myinventory"].value(key, Json()); }
  // The totals are JSON inside a string and need a second parse. It throws when there is no such
  // entry, so call it on a profile that has a run behind it.
  static Json Totals(const Json& profile) { return Json::parse(Stored(profile, "RunningTotal").get<std::string>()); }

  // Whatever `before` holds is still there; reading what is missing may have added to it.
  static void ExpectKept(const Json& after, const Json& before) {
    for (const char* field : {"name", "device", "lastlevelIndex", "playCount", "score"}) {
      EXPECT_EQ(after[field], before[field]) << field;
    }
    for (const char* map : {"inventory", "myinventory"}) {
      // A key that was lost reads as null here and fails under its own name, while keys that are
      // new in `after` are ignored.
      for (const auto& [key, value] : before[map].items()) EXPECT_EQ(after[map].value(key, Json()), value) << key;
    }
  }

  std::string Text(const std::string& path) { return Get(path + ".text"); }
  // The figure on the field, and what it wears.
  Json Hero() { return {Get("MyPlayer.pBody"), Get("MyPlayer.pBody.lAddPart")}; }
  std::string ShownRank() { return Text("CurModeInfo.HighScoreRankingLbl"); }

  // The file it writes holds the rival alone, whatever the board held before.
  static void PutRival(const std::string& board, int score) {
    WriteFile(board, R"({"scores":[{"player":"rival","score":)" + std::to_string(score) + R"(,"tag":"Tag"}]})");
  }
  // Base64 lets the text carry quotes and bytes that would break the JSON around it, so a test can
  // store something that is no valid profile.
  static void PutSnapshot(const std::string& text) {
    WriteFile("cloud/snapshots/SaveFile.json", R"({"description":"","progressValue":0,"playedTime":0,)"
                                               R"("lastModified":0,"data":")" +
                                                   platform::base64::Encode(text) + "\"}");
  }
};

// The gift, the bought mode, the purchase in the store and the run each leave a mark in the
// phone's profile, and the load has to bring every one of them to the tablet.
TEST_F(CloudTest, WhatOneDeviceSavesAnotherLoadsAndPlaysOn) {
  StartDevice("phone");
  ClaimGift();
  Do("give 0 2000");
  Tap("#NextMode");
  Tap("LevelAssistant.buyModeBtn");
  Tap("#OpenStore");
  AwaitPage("Store");
  Tap("StoreManager.buyBtn");
  ASSERT_TRUE(StepUntil([&] { return !isBusy(); }));
  Tap("#Back");
  AwaitPage("Menu");
  PlayRun(27);
  // Before the save, so that the saved game contains the place on the board, which is checked
  // below.
  AwaitRanks();
  const Json hero = Hero();
  AskTheCloud("SaveToCloud", "SaveGameComplete");
  Dismiss();
  const Json saved = Profile();
  ASSERT_EQ(Stored(saved, "curMode"), "1");
  ASSERT_EQ(Stored(saved, "LeaderBoardBestZigZag"), "1");

  // The other device has a history of its own, and a rival pushes it down the board.
  PutRival(kLagoonBest, 1'000'000);
  StartDevice("tablet");
  PlayRun(27);
  AwaitRanks();
  // These differences have to exist before the load; otherwise the checks after it could pass on
  // what the tablet held anyway.
  ASSERT_EQ(Get("RankingSystem.lInfo.1.bestRankNum"), 2);
  ASSERT_TRUE(IsGiftOffered());
  ASSERT_NE(Stored(Profile(), "ModeMissionData"), Stored(saved, "ModeMissionData"));

  AskTheCloud("LoadFromCloud", "LoadGameComplete");
  // The menu stays on its mode and level, and shows what the phone holds of it.
  EXPECT_EQ(Get("LevelAssistant.curMode"), "Straight");
  EXPECT_EQ(Get("LevelAssistant.spawnedLevel"), "Straight");
  const Json straightBest = Stored(saved, "BestScoreStraight");
  // With no record for this mode in the phone's profile the label has to show 0, not the score of
  // the tablet's own run.
  EXPECT_EQ(Text("CurModeBestScore.scoreLbl"), straightBest.is_null() ? "0" : straightBest.get<std::string>());
  EXPECT_EQ(Get("LevelAssistant.openModeList"), Json::parse("[0, 1]"));
  EXPECT_EQ(Hero(), hero);
  Dismiss();
  EXPECT_FALSE(IsGiftOffered()) << "the phone took it";
  // The mode the phone bought is open here now.
  Tap("#NextMode");
  EXPECT_EQ(Get("LevelAssistant.spawnedLevel"), "ZigZag");
  EXPECT_THAT(Pressables(), Contains("StartRun"));
  EXPECT_THAT(Pressables(), Not(Contains("BuyMode")));
  // The phone's stored place, from before the rival came. The tablet had 2, so a 1 can come only
  // from the loaded profile, and the change from 2 to 1 lights no arrow.
  EXPECT_EQ(ShownRank(), "1");
  EXPECT_EQ(Text("CurModeBestScore.scoreLbl"), Stored(saved, "BestScoreZigZag").get<std::string>());
  EXPECT_EQ(Get("CurModeInfo.bestRankingUp.active"), false);

  PlayRun(3);
  const Json played = Profile();
  // The profile's score is a running sum, so the difference is what this run earned. If the phone
  // saved 400 and the run brings 30, the tablet now holds 430, and the mode's total has to grow by
  // the same 30.
  const std::int64_t runScore = played["score"].get<std::int64_t>() - saved["score"].get<std::int64_t>();
  EXPECT_GT(runScore, 0);
  EXPECT_EQ(played["playCount"], saved["playCount"].get<int>() + 1);
  EXPECT_EQ(Totals(played)["ZigZag"], Totals(saved)["ZigZag"].get<std::int64_t>() + runScore);
  EXPECT_EQ(Totals(played)["Straight"], Totals(saved)["Straight"]) << "the tablet's own Straight run is gone";
  // A short run in the other mode touches none of these, so they still have to equal what the
  // phone saved.
  for (const char* key : {"DailyRewardtime", "OpenModeList", "curMode", "CharacterSetInfo", "purchasedDance",
                          "curDanceIndex", "ModeMissionData", "RunningTotalMissionData", "BestScoreStraight"}) {
    EXPECT_EQ(Stored(played, key), Stored(saved, key)) << key;
  }
  for (const auto& [key, value] : saved["myinventory"].items()) {
    // The values are JSON text, so a search for the marker finds each purchased entry without
    // knowing its key.
    if (value.get<std::string>().find("\"IsPurchased\":true") != std::string::npos) {
      EXPECT_EQ(Stored(played, key), value) << key;
    }
  }
  EXPECT_EQ(played["inventory"]["200"], saved["inventory"]["200"]);

  // What the menu saved stays after a restart.
  StartDevice("tablet");
  EXPECT_EQ(Profile()["playCount"], played["playCount"]);
  EXPECT_EQ(Stored(Profile(), "CharacterSetInfo"), Stored(saved, "CharacterSetInfo"));
}

TEST_F(CloudTest, EverySaveAddsToTheProgressAndToTheTimePlayed) {
  // The fixed clock makes the date in the description predictable.
  StartDevice("phone", {"--now", "1700000000"});
  // Reads the file anew at each call. The second save overwrites it, so the first one has to be
  // read before that.
  const auto snapshot = [] { return Json::parse(platform::files::Read(TempDir() + "/cloud/snapshots/SaveFile.json")); };
  AskTheCloud("SaveToCloud", "SaveGameComplete");
  Dismiss();
  const Json first = snapshot();
  StepSeconds(5);
  AskTheCloud("SaveToCloud", "SaveGameComplete");
  const Json second = snapshot();
  EXPECT_EQ(first["progressValue"], 10);
  EXPECT_EQ(second["progressValue"], 20);
  EXPECT_EQ(first["description"], "11/14/2023");
  // Each save adds the whole time since the start.
  const std::int64_t played = first["playedTime"];
  EXPECT_GT(played, 0);
  // If the first save came at 3000 ms, the second comes after 8000 at the earliest and adds all of
  // that, for more than 11000 = 2 * 3000 + 5000. Adding only the time since the first save would
  // give little more than 8000.
  EXPECT_GT(second["playedTime"].get<std::int64_t>(), 2 * played + 5000);
  // The saved data is the profile's JSON, character for character. Data that cannot be decoded
  // turns into an empty text and fails the comparison.
  EXPECT_EQ(platform::base64::Decode(second["data"].get<std::string>()).value_or(""), Do("profile")["value"].dump());
}

TEST_F(CloudTest, ALoadOfNothingOrOfNoProfileChangesNothing) {
  StartDevice("phone");
  // The boards' places of the player come in after the sign-in, whatever the cloud does.
  AwaitRanks();
  const Json before = Profile();
  AskTheCloud("LoadFromCloud", "Menu");
  ExpectKept(Profile(), before);

  // This is valid JSON, but nearly all of a profile's fields are absent and the score is a
  // fraction, so it gets past the parser and has to be refused afterwards.
  PutSnapshot(R"({"name":"","score":12.5})");
  AskTheCloud("LoadFromCloud", "Menu");
  ExpectKept(Profile(), before);
  EXPECT_THAT(child->errors(), HasSubstr("The saved game 'SaveFile' holds no profile"));
}

TEST_F(CloudTest, ASavedGameWithWhatXmlCannotHoldLoadsAndIsStoredAsXmlThatReadsBack) {
  StartDevice("phone");
  // A control character, a byte that is no UTF-8 and a lone surrogate, beside Japanese and an emoji.
  PutSnapshot(R"({"name":"Bo\u0007b)"
              "\xFF"
              R"(\ud800z あ😀","device":"d","lastlevelIndex":0,"playCount":4,"score":0,"inventory":{"200":77},)"
              R"("myinventory":{"curMode":"0"}})");
  AskTheCloud("LoadFromCloud", "LoadGameComplete");
  // In memory the control character survives, since a JSON string can hold it as an escape. The
  // bad byte and the lone surrogate have each become a replacement character.
  EXPECT_EQ(Profile()["name"], "Bo\ab\uFFFD\uFFFDz あ😀");
  const Json preferences = Json::parse(platform::files::Read(TempDir() + "/phone/preferences.json"));
  const std::string stored = preferences["currentUser"];
  EXPECT_EQ(FirstNonXmlCharacter(stored), std::nullopt) << stored;

  StartDevice("phone");
  // The restart reads the profile from its stored XML, which cannot hold the control character, so
  // now that one is replaced as well.
  EXPECT_EQ(Profile()["name"], "Bo\uFFFDb\uFFFD\uFFFDz あ😀");
  EXPECT_EQ(Profile()["inventory"]["200"], 77);
}

TEST_F(CloudTest, SignsInAtTheStartUntilThePlayerSignsOut) {
  StartDevice("phone");
  OpenOptions();
  EXPECT_EQ(Text("MyGoogleSignInOutBtn.text"), "Sign out");
  Tap("#SignInOut");
  AwaitSignIn(false);
  EXPECT_EQ(Text("MyGoogleSignInOutBtn.text"), "Sign in");

  // Not StartDevice, which would wait for a sign-in that must not come.
  LaunchChild(Device("phone"));
  AwaitPage("Menu");
  // Gives an automatic sign-in time to happen; checked at once, the flag would be false either
  // way.
  StepSeconds(2);
  EXPECT_EQ(Get("MyGoogleManager.IsLogIn"), false);
  // Without a player, saving only signs in; the player asks again.
  OpenOptions();
  Tap("#SaveToCloud");
  AwaitSignIn(true);
  EXPECT_EQ(page(), "Options");
  EXPECT_FALSE(platform::files::Exists(TempDir() + "/cloud/snapshots/SaveFile.json"));

  // Signing in through the save button also brings back the automatic sign-in, as this next start
  // shows.
  LaunchChild(Device("phone"));
  AwaitPage("Menu");
  AwaitSignIn(true);
}

TEST_F(CloudTest, ABestScoreReachesItsBoardAndItsPlaceTheMenu) {
  PutRival("cloud/boards/Meadow_Best.json", 6);
  StartDevice("phone");
  AwaitRanks();
  EXPECT_EQ(ShownRank(), "2");
  EXPECT_EQ(Get("CurModeInfo.bestRankingUp.active"), true) << "from no place to the second";

  PlayRun(12);
  ASSERT_TRUE(StepForUntil(30, [&] { return ShownRank() == "1"; }));
  // The arrows follow the number, not the standing: from no place to 2 lights the one for up, from
  // 2 to 1 the one for down.
  EXPECT_EQ(Get("CurModeInfo.bestRankingDown.active"), true);
  EXPECT_EQ(Get("CurModeInfo.bestRankingUp.active"), false);
  EXPECT_EQ(Stored(Profile(), "LeaderBoardBestStraight"), "1");

  Tap("#OpenLeaderboards");
  Step(2);
  EXPECT_THAT(Texts(), IsSupersetOf({"Leaderboards", "local", "Meadow\nBest score", "Lagoon\nRunning Total"}));
  Tap("#ServicesClose");
  Step(2);
  EXPECT_THAT(Texts(), Not(Contains("Leaderboards")));
  // The boards lie over the menu and are no page of their own, so closing them needs no wait for a
  // page.
  EXPECT_EQ(page(), "Menu");
}

TEST_F(CloudTest, ShareLeavesTheLinkOnTheClipboard) {
  // Runs the game inside the test's process, so the test can read the clipboard directly.
  LaunchToMenu({"--set", "cloudDir=" + TempDir() + "/cloud"});
  OpenOptions();
  Tap("#ShareGame");
  EXPECT_EQ(platform::application::clipboard(), "https://www.example.com/zumbrel\r\nEnjoy it together - Zumbrel");
  EXPECT_THAT(Events(), Contains("share"));
  EXPECT_THAT(Texts(), IsSupersetOf({"It's a fun game", "The link is on the clipboard."}));
  StepSeconds(3);
  EXPECT_THAT(Texts(), Not(Contains("It's a fun game")));
}

class ShareNoticeTest : public GamePlayTest, public testing::WithParamInterface<const char*> {};

TEST_P(ShareNoticeTest, TheNoticeCoversNoTextOrButtonAndLetsThemBePressed) {
  LaunchToMenu({"--size", GetParam()});
  Tap("#OpenOptions");
  AwaitPage("Options");
  Tap("#ShareGame");
  Step(20);
  const platform::Ref<platform::SceneObject> toast = platform::scene::Find("Toast");
  ASSERT_TRUE(toast);
  // The notice's own two texts lie within its rectangle and would count as covered.
  const Json notice = Json::array({"Heading", "Message"});
  const Json items = Do("ui")["items"];
  const platform::Rect shown = platform::ui::ScreenRect(*toast);
  for (const Json& item : items) {
    if (std::ranges::find(notice, item["name"]) != notice.end()) continue;
    const auto [x, y, width, height] = item["rect"].get<std::array<float, 4>>();
    // Strict comparisons, so edges that merely touch do not overlap: with a notice from 0 to 100,
    // an item that starts at 100 passes.
    const bool overlaps =
        x < shown.x + shown.width && shown.x < x + width && y < shown.y + shown.height && shown.y < y + height;
    EXPECT_FALSE(overlaps) << item["name"] << " " << item["text"];
  }
  // Pressed while the notice is up, which shows that it does not swallow taps meant for the page.
  Tap("#OpenPrivacy");
  EXPECT_THAT(Texts(), Contains("It's a fun game")) << "still shown";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ShareNoticeTest, testing::Values("540x960", "1280x720"));

// A failure of the game services, and where it leaves the player.
struct Failure {
  // The name that the `fail` command takes.
  const char* operation;
  const char* button;
  const char* endPage;
};

class CloudFailureTest : public CloudTest, public testing::WithParamInterface<Failure> {};

// The failure is spent by the first try, so the second goes through. For a load that still means
// ending on the menu, because nothing was ever saved.
TEST_P(CloudFailureTest, EndsOnAUsablePageWithTheProfileIntact) {
  const Failure failure = GetParam();
  StartDevice("phone");
  // Gives the profile something that a failed save or load could lose.
  Do("give 200 7");
  const Json before = Profile();
  Do(std::string("fail ") + failure.operation);
  AskTheCloud(failure.button, failure.endPage);
  // Compared as a string, since two character pointers would be compared by address.
  if (failure.endPage != std::string("Menu")) Dismiss();
  ExpectKept(Profile(), before);
  OpenOptions();
  Tap("#Back");
  AwaitPage("Menu");

  // The next try works.
  AskTheCloud(failure.button, failure.button == std::string("SaveToCloud") ? "SaveGameComplete" : "Menu");
}

INSTANTIATE_TEST_SUITE_P(Cloud, CloudFailureTest,
                         testing::Values(Failure{"cloud.open", "SaveToCloud", "Error"},
                                         Failure{"cloud.commit", "SaveToCloud", "Error"},
                                         Failure{"cloud.open", "LoadFromCloud", "Menu"}));

TEST_F(CloudTest, AFailedSignInLeavesThePlayerSignedOutOnTheOptions) {
  StartDevice("phone");
  OpenOptions();
  Tap("#SignInOut");
  AwaitSignIn(false);
  // Taken after the sign-out, so that the failed sign-in is the only thing between the two
  // profiles.
  const Json before = Profile();
  Do("fail signin");
  Tap("#SignInOut");
  StepSeconds(1);
  EXPECT_EQ(Get("MyGoogleManager.IsLogIn"), false);
  EXPECT_EQ(page(), "Options");
  EXPECT_EQ(Text("MyGoogleSignInOutBtn.text"), "Sign in");
  Json after = Profile();
  EXPECT_EQ(after["myinventory"]["googleAutoLogin"], "0") << "asked for";
  // This entry is meant to change, so it is set back before the rest is compared.
  after["myinventory"]["googleAutoLogin"] = before["myinventory"]["googleAutoLogin"];
  ExpectKept(after, before);
  Tap("#SignInOut");
  AwaitSignIn(true);
}

TEST_F(CloudTest, AFailedFetchIsTriedAgainAndThePlaceStillArrives) {
  PutRival("cloud/boards/Meadow_Best.json", 6);
  // Set at the launch, because the fetching starts by itself after the sign-in and a later command
  // could miss the first try.
  StartDevice("phone", {"--fail", "board.fetch"});
  StepSeconds(10);
  // Still no place after ten seconds, so the one that arrives below comes from a later try.
  EXPECT_EQ(ShownRank(), "-");
  EXPECT_EQ(page(), "Menu");
  ASSERT_TRUE(StepForUntil(60, [&] { return ShownRank() == "2"; }));
}

}  // namespace
}  // namespace test
