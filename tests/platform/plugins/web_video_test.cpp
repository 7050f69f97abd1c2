/*
 * Sends GIFs and unsuitable answers from a loopback server through a WebVideoPlayer and checks
 * what it reports and shows. The fixture spawns a canvas with a wide video area and records two
 * events: addresses that became ready, and a flag per finished download that is false on success.
 * Tests call PlayUrl, step the engine so that the download can proceed, then compare both records
 * with the picture, its frame number and captured pixels.
 */
#include "platform/plugins/web_video.h"

#include "platform/render/drawing.h"
#include "platform/render/moving_picture.h"
#include "platform/scene/scene.h"
#include "platform/system/web.h"
#include "platform/ui/video_player.h"
#include "tests/support/engine_test.h"
#include "tests/support/gif.h"
#include "tests/support/loopback_server.h"
#include "tests/support/pixels.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class WebVideoTest : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Spawn(R"(
children:
  - {name: Eye, Camera: {orthographic: true, cullingMask: [UI], clearMode: Color, backgroundColor: black}}
  - name: Screen
    Canvas: {camera: Eye}
    WebVideoPlayer: {videoPlayer: Video}
    children: [{name: Video, UiRect: {size: [200, 100]}, VideoPlayer: {}}]
)");
    player = scene::FindComponent<WebVideoPlayer>();
    video = scene::FindComponent<VideoPlayer>();
    player->onUrlReady.Add(Callback<std::string>::Unowned([this](std::string address) { ready.push_back(address); }));
    // This event is static, so it belongs to no single player.
    WebVideoPlayer::onDownloadFailed.Add(Callback<bool>::Unowned([this](bool failed) { failures.push_back(failed); }));
  }

  // At the centre, and at the left edge of the area.
  std::pair<Color32, Color32> Drawn() {
    const Bitmap picture = drawing::Capture();
    // The area is 200 wide around x = 270, so it starts at 170. A square clip fitted to its height
    // of 100 covers only 220 to 320, which leaves x = 175 black.
    return {picture.at(270, 480), picture.at(175, 480)};
  }

  test::LoopbackServer server;
  Ref<WebVideoPlayer> player;
  Ref<VideoPlayer> video;
  std::vector<std::string> ready;
  std::vector<bool> failures;
};

TEST_F(WebVideoTest, PlaysAnAnimatedGifInItsShapeRoundAndRoundInRealTime) {
  const std::string address = server.Answer("/clip.gif", test::Gif::Plain(8, 8, 3).Encode());
  player->PlayUrl(address);
  Step();
  // One step is too early for the answer. The address is reported on the second.
  EXPECT_THAT(ready, IsEmpty());
  Step();
  EXPECT_THAT(ready, ElementsAre(address));
  EXPECT_THAT(failures, ElementsAre(false));
  ASSERT_EQ(video->picture()->frames.size(), 3U);
  EXPECT_FLOAT_EQ(video->picture()->frames[0].seconds, 0.1f);

  // Square, in the middle of the wide area.
  EXPECT_TRUE(test::LooksLike(Drawn().first, {255, 0, 0, 255}));
  EXPECT_TRUE(test::LooksLike(Drawn().second, {0, 0, 0, 255}));
  std::vector<int> frames;
  for (int step = 0; step < 24; ++step) {
    // The 24 steps make 0.4 seconds. At 0.1 seconds a frame that is four changes: from 0 to 1, 2,
    // back to 0 and on to 1.
    StepSeconds(1.0f / 60);
    if (frames.empty() || frames.back() != video->frame()) frames.push_back(video->frame());
  }
  EXPECT_THAT(frames, ElementsAre(0, 1, 2, 0, 1));
  EXPECT_TRUE(test::LooksLike(Drawn().first, {0, 255, 0, 255}));

  player->Pause();
  // A second would be ten frame changes if the clip were still running.
  StepSeconds(1);
  EXPECT_EQ(video->frame(), 1);
  player->Play();
  // Play goes on from the frame that was held, so 0.1 seconds lead from 1 to 2.
  StepSeconds(0.1f);
  EXPECT_EQ(video->frame(), 2);
}

TEST_F(WebVideoTest, ReportsAFailedDownloadForAnythingElse) {
  // Small to download, but 64 MiB once decoded.
  const std::string huge = test::Gif::Plain(2048, 2048, 4).Encode();
  // Each frame takes 2048 * 2048 * 4 bytes, or 16 MiB, and there are four. The assertion makes
  // sure that the decoded size is the reason for the refusal, not the download.
  ASSERT_LT(huge.size(), WebVideoPlayer::kMaxBytes);
  std::string truncated = test::Gif::Plain(8, 8, 3).Encode();
  truncated.resize(truncated.size() - 10);
  // The refusals cover a GIF of a single frame, one cut short, too much decoded data, one byte
  // over the download limit, a page that is no picture, a 404 with a valid body, and three
  // addresses that are not for the web.
  const std::string addresses[] = {
      server.Answer("/still.gif", test::Gif::Plain(8, 8, 1).Encode()),
      server.Answer("/truncated.gif", truncated),
      server.Answer("/huge.gif", huge),
      server.Answer("/large.gif", std::string(WebVideoPlayer::kMaxBytes + 1, 'G')),
      server.Answer("/page.html", "<html></html>"),
      server.Answer("/missing.gif", test::Gif::Plain(8, 8, 3).Encode(), 404),
      "package:" + std::string("sprites/Ui/Star.svg"),
      "file:///etc/hostname",
      "",
  };
  for (const std::string& address : addresses) {
    SCOPED_TRACE(address);
    failures.clear();
    player->PlayUrl(address);
    Step(2);
    EXPECT_THAT(failures, ElementsAre(true));
    // Unlike failures, this list is not cleared between rounds, so it shows that no address so far
    // became ready.
    EXPECT_THAT(ready, IsEmpty());
    EXPECT_FALSE(video->picture());
  }
  // The first six addresses are on the server and are asked for once each. The last three fail
  // without a request to it.
  EXPECT_EQ(server.requestCount(), 6);
}

TEST_F(WebVideoTest, AnswersOnlyForTheLatestAddressAndGivesUpOnASilentServer) {
  const std::string silent = server.NeverAnswer("/silent.gif");
  const std::string clip = server.Answer("/clip.gif", test::Gif::Plain(4, 4, 2).Encode());
  player->PlayUrl(clip);
  // The second call replaces the first, so the clip must stay unreported even though its server
  // answers.
  player->PlayUrl(silent);
  StepSeconds(9.9f);
  EXPECT_THAT(failures, IsEmpty());
  // That makes 10.1 seconds of silence in all. At 9.9 the player was still waiting.
  StepSeconds(0.2f);
  EXPECT_THAT(failures, ElementsAre(true));

  player->PlayUrl(clip);
  Step();
  // The clip is one step under way, and a second step would have completed it. The refused address
  // must still cancel it.
  player->PlayUrl("ftp://example.com/clip.gif");
  Step(2);
  EXPECT_THAT(ready, IsEmpty());
  EXPECT_THAT(failures, ElementsAre(true, true));
}

}  // namespace
}  // namespace platform
