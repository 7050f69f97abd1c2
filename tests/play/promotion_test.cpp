/*
 * Checks the promotion on the menu from end to end: a loopback server hands out a game list and
 * GIF videos, the game gets the list's address through `promoUrl`, and the tests look at the
 * screen, the opened addresses and the server's request count. That count is what shows whether
 * something was fetched again or not at all. The first fixture serves the lists and videos. The
 * second launches the game once for each faulty list or video and compares its timing with a
 * launch that had no list.
 */
#include <sstream>

#include "platform/system/application.h"
#include "tests/play/game_play_test.h"
#include "tests/support/gif.h"
#include "tests/support/loopback_server.h"

namespace test {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

// A list entry with this package is left out: its video is not requested, and a list of nothing
// else gives no warning.
constexpr char kOwnPackage[] = "com.pelqino.zumbrel";

// An entry of the promotion list, as JSON.
std::string Game(const std::string& video, const std::string& package) {
  return R"({"youtubeURL": ")" + video + R"(", "appName": "Pogo Pelican", "package": ")" + package + R"("})";
}

class PromotionTest : public GamePlayTest {
 protected:
  // Serves the entries as a JSON array and returns its address. Each call takes a new path,
  // "/games1.json", then "/games2.json", so that several lists can stand side by side in one test.
  std::string PromotionList(const std::vector<std::string>& games, int status = 200) {
    std::string list = "[";
    // A size above 1 means that an entry already follows the bracket, so the first one gets no
    // comma.
    for (const std::string& game : games) list += (list.size() > 1 ? ", " : "") + game;
    return server.Answer("/games" + std::to_string(++lists) + ".json", list + "]", status);
  }
  std::string Video(const std::string& name) { return server.Answer("/" + name, clip); }

  // Judged by the caption on the screen, so it runs a `ui` command but steps no frame itself.
  bool IsShown() { return std::ranges::count(Texts(), "Try it!") > 0; }
  // A tap on the view, which also shows that nothing covers it.
  std::vector<std::string> Opened() {
    // This empties the collected events, so the ones that are filtered out here are gone for later
    // checks as well.
    std::vector<std::string> events = Events();
    std::erase_if(events, [](const std::string& event) { return !event.starts_with("open:"); });
    return events;
  }

  // Leaves the menu and comes back, which is the moment when the promotion may change its video.
  void VisitOptions() {
    Tap("#OpenOptions");
    AwaitPage("Options");
    Tap("#Back");
    AwaitPage("Menu");
  }

  LoopbackServer server;
  const std::string clip = Gif::Plain(12, 12, 4).Encode();
  int lists = 0;
};

TEST_F(PromotionTest, AnotherGameOfTheListPlaysOnTheMenuAndATapOpensItInTheStore) {
  // The first entry is the game itself and must be passed over. The second has "&", "=" and a
  // space in its package, to show that they are escaped in the store's address.
  const std::string list =
      PromotionList({Game(Video("own.gif"), kOwnPackage), Game(Video("pogo.gif"), "com.pelqino.pogo&ref=menu x")});
  LaunchToMenu({"--set", "promoUrl=" + list});
  StepSeconds(4);
  EXPECT_FALSE(IsShown());
  // Four seconds in, not even the list has been requested; by 5.2 seconds the video has to be on
  // the screen.
  EXPECT_EQ(server.requestCount(), 0);

  StepSeconds(1.2f);
  ASSERT_TRUE(IsShown());
  EXPECT_EQ(Get("WebVideoPlayer.address"), server.Address("/pogo.gif"));
  // A frame number that differs a tenth of a second later proves that the video plays, rather than
  // showing one picture.
  const int frame = Get("VideoPlayer.frame");
  StepSeconds(0.1f);
  EXPECT_NE(Get("VideoPlayer.frame"), frame);

  Tap("#PromoView");
  // "&" becomes %26, "=" becomes %3D and the space %20, so the package stays a single parameter.
  EXPECT_THAT(Opened(), testing::ElementsAre(
                            "open:https://store.example.com/store/apps/details?id=com.pelqino.pogo%26ref%3Dmenu%20x"));
  EXPECT_FALSE(IsShown());
  // The tap hid the promotion. Coming back shows it again without a further request, as the count
  // below confirms.
  VisitOptions();
  EXPECT_TRUE(IsShown());
  EXPECT_EQ(server.requestCount(), 2) << "the list and one video";
}

TEST_F(PromotionTest, TheVideoChangesOnlyWhenTheMenuComesBackHalfAMinuteAfterTheLastChange) {
  const std::string list =
      PromotionList({Game(Video("a.gif"), "com.pelqino.a"), Game(Video("b.gif"), "com.pelqino.b")});
  LaunchToMenu({"--set", "promoUrl=" + list});
  StepSeconds(6);
  ASSERT_TRUE(IsShown());
  // Two minutes on the menu are far more than the half minute, yet without leaving it nothing
  // changes.
  StepSeconds(120);
  EXPECT_EQ(server.requestCount(), 2);

  VisitOptions();
  // Two requests were the list and the first video; the third is the other video, and the list is
  // not fetched again.
  EXPECT_EQ(server.requestCount(), 3);
  EXPECT_TRUE(IsShown());
  // 25 seconds after the change a visit is too early. With the 5 below it makes 30, and the next
  // return changes the video, which is request 4.
  StepSeconds(25);
  VisitOptions();
  EXPECT_EQ(server.requestCount(), 3);
  StepSeconds(5);
  VisitOptions();
  EXPECT_EQ(server.requestCount(), 4);
}

TEST_F(PromotionTest, OwningNoAdsRemovesThePromotionForGood) {
  const std::string list =
      PromotionList({Game(Video("a.gif"), "com.pelqino.a"), Game(Video("b.gif"), "com.pelqino.b")});
  LaunchToMenu({"--set", "promoUrl=" + list});
  StepSeconds(6);
  ASSERT_TRUE(IsShown());
  Tap("#OpenShop");
  AwaitPage("Shop");
  Tap("#NoAds");
  Tap("#StoreConfirm");
  Step();
  Tap("#Back");
  AwaitPage("Menu");
  EXPECT_FALSE(IsShown());
  // Longer than the half minute after which a return to the menu would otherwise fetch the next
  // video.
  StepSeconds(40);
  VisitOptions();
  EXPECT_FALSE(IsShown());
  EXPECT_EQ(server.requestCount(), 2) << "the rotation went on";

  // The data folder is kept between launches, so this start has to know the purchase from there.
  // The server still offers the same list, and a count of 2 shows that it was not asked.
  LaunchChild({"--set", "firstScene=Game", "--set", "promoUrl=" + list});
  AwaitPage("Menu");
  StepSeconds(10);
  EXPECT_FALSE(IsShown());
  EXPECT_EQ(server.requestCount(), 2) << "the list was fetched again";
}

TEST_F(PromotionTest, TheMoreGamesPageLinksToTheStoreAndTheStudio) {
  LaunchToMenu();
  EXPECT_EQ(platform::application::targetFrameRate(), 100) << "as the launch set it";
  Tap("#OpenInhouse");
  AwaitPage("Inhouse");
  EXPECT_THAT(Texts(), testing::IsSupersetOf({"More games", "Pogo Pelican", "Moss Diver", "Tiny Harbor"}));
  // The order of the taps matters, since the addresses below are compared one by one in the same
  // order.
  for (const char* button : {"#PogoPelican", "#AllGames", "#Studio", "#StudioPrivacy", "#RateGame"}) Tap(button);
  EXPECT_THAT(Opened(), testing::ElementsAre(
                            "open:https://store.example.com/store/apps/details?id=com.pelqino.pogopelican",
                            "open:https://store.example.com/store/search?q=pub%3APelqino%20Inc.",
                            "open:https://store.example.com/store/apps/dev?id=7310582946113",
                            "open:http://www.example.com/policy/index.html", "open:https://www.example.com/zumbrel"));
  Tap("#Back");
  AwaitPage("Menu");
}

// Each case launches anew. Nothing of it may show, hold up the menu or the run, or log an error.
class BrokenPromotionTest : public PromotionTest {
 protected:
  // What cannot be used is named once in the log, by the time its request has timed out: `warning` is how that line
  // begins, or empty for none.
  void ExpectNothingFrom(const std::string& list, const std::string& warning) {
    SCOPED_TRACE(list);
    // A child, because these tests launch many times, and because `Warnings` reads a child's
    // output.
    LaunchChild({"--set", "firstScene=Game", "--set", "promoUrl=" + list});
    AwaitPage("Menu");
    const int menuFrame = frame();
    StepSeconds(7);
    EXPECT_FALSE(IsShown());
    StartRun();
    // The first case sets the measure, the frames at which the menu and the run were reached.
    // Later cases must match them exactly, so each test begins with the empty address, which asks
    // for no list.
    if (usualFrames.empty()) usualFrames = {menuFrame, frame()};
    EXPECT_EQ(std::vector<int>({menuFrame, frame()}), usualFrames);
    EXPECT_FALSE(IsShown());
    if (warning.empty()) {
      EXPECT_THAT(Warnings(), IsEmpty());
    } else {
      // A request that is never answered may time out only during the run, so up to 600 more
      // frames are allowed for the warning.
      EXPECT_TRUE(StepUntil([&] { return !Warnings().empty(); }, 600));
      // Exactly one line: a second warning fails this as well.
      EXPECT_THAT(Warnings(), testing::ElementsAre(testing::StartsWith("warning: " + warning)));
    }
  }

  std::vector<int> usualFrames;
};

TEST_F(BrokenPromotionTest, AListThatCannotBeReadShowsNothingAndDelaysNothing) {
  const std::string video = Video("clip.gif");
  // 200 arrays within each other, all of them closed, so that only the depth is at fault.
  std::string deep(200, '[');
  deep += std::string(200, ']');
  // Grows past 70,000 characters with well-formed entries, so that only the size is at fault.
  std::string huge = "[";
  while (huge.size() <= 70'000) huge += Game(video, "com.pelqino.more") + ", ";
  huge += Game(video, "com.pelqino.more") + "]";
  const std::string whole = "[" + Game(video, "com.pelqino.a") + "]";
  // Each address with the reason that its warning must give. An empty reason expects no warning,
  // as for no list at all or one that holds only the game itself.
  const std::pair<std::string, std::string> lists[] = {
      {"", ""},
      {PromotionList({Game(video, "com.pelqino.a")}, 500), "cannot be fetched: HTTP 500"},
      {server.CutShort("/cut.json", whole), "cannot be fetched: Transferred a partial file"},
      {server.NeverAnswer("/silent.json"), "cannot be fetched: The request timed out"},
      {server.Answer("/huge.json", huge), "cannot be fetched: The answer is too large"},
      {server.Answer("/empty.json", ""), "is faulty. It is empty."},
      {server.Answer("/truncated.json", whole.substr(0, whole.size() / 2)), "is faulty. The text is not JSON"},
      {server.Answer("/binary.json", std::string("\x1f\x8b\x08\0\0\0", 6)), "is faulty. The text is not JSON"},
      {server.Answer("/text.json", "games: pogo"), "is faulty. The text is not JSON"},
      {server.Answer("/object.json", Game(video, "com.pelqino.a")), "is faulty. Expected a JSON Array, not Object"},
      {server.Answer("/deep.json", deep), "is faulty. The JSON is nested too deeply"},
      {PromotionList({"1", "2"}), "is faulty. Its entry 1 cannot be read: Expected a JSON Object, not Integer"},
      {PromotionList({Game(video, "com.pelqino.a"), R"({"youtubeURL": 5, "package": "com.pelqino.b"})"}),
       "is faulty. Its entry 2 cannot be read: Expected a JSON Text, not Integer"},
      {PromotionList({Game(video, kOwnPackage)}), ""},
      {PromotionList({Game("file:///etc/hostname", "com.pelqino.a"), Game("package:version.txt", "com.pelqino.b")}),
       "is faulty. Games left out, since their videos are not on the web: 2."},
  };
  for (const auto& [list, reason] : lists) {
    ExpectNothingFrom(list, reason.empty() ? "" : "The promotion list " + list + " " + reason);
  }
  // Each list is requested once, except the empty address, hence the 1 less. A single video
  // request would raise the count above that.
  EXPECT_EQ(server.requestCount(), std::ssize(lists) - 1) << "no video was fetched";
}

TEST_F(BrokenPromotionTest, AVideoThatCannotPlayShowsNothingAndDelaysNothing) {
  // The first half of a clip that plays in the other tests.
  std::string truncated = clip;
  truncated.resize(truncated.size() / 2);
  const std::pair<std::string, std::string> videos[] = {
      {server.Answer("/still.gif", Gif::Plain(12, 12, 1).Encode()), "it is not an animated GIF"},
      {server.Answer("/truncated.gif", truncated), "it is not an animated GIF"},
      {server.Answer("/huge.gif", Gif::Plain(2048, 2048, 2).Encode()), "it is not an animated GIF"},
      {server.Answer("/page.gif", "<html>Pogo Pelican</html>"), "it is not an animated GIF"},
      {server.Answer("/missing.gif", clip, 404), "HTTP 404"},
      {server.NeverAnswer("/silent.gif"), "The request timed out"},
  };
  // Run first for its frames, against which the videos below are measured.
  ExpectNothingFrom("", "");
  for (const auto& [video, reason] : videos) {
    // The list itself is sound here, so the warning has to name the video and not the list.
    ExpectNothingFrom(PromotionList({Game(video, "com.pelqino.a")}),
                      "The video " + video + " cannot be played: " + reason);
  }
}

}  // namespace
}  // namespace test
