/*
 * Checks a self-contained scene: its fixed counts, the picture and frame times that Play returns,
 * and that Play can run beside a live engine. The last test draws with the engine before and after
 * Play, because a context left switched would spoil the second capture.
 */
#include "platform/render/bare_scene.h"

#include "platform/render/drawing.h"
#include "tests/support/engine_test.h"
#include "tests/support/pixels.h"

namespace platform {
namespace {

using test::CountPixels;
using test::IsColor;
using test::PixelAt;

constexpr const char* kSky = "#9eccf2";

TEST(BareSceneTest, HoldsTheBudgetOfAFrame) {
  const bare_scene::Counts counts = bare_scene::Count();
  EXPECT_EQ(counts.meshes, 300);
  EXPECT_EQ(counts.triangles, 22000);
}

TEST(BareSceneTest, DrawsFiguresIntoTheFogWithoutAnError) {
  const bare_scene::Result result = bare_scene::Play(540, 960, 1, 3);
  EXPECT_EQ(result.frameMilliseconds.size(), 3);
  const Bitmap& picture = result.picture;
  ASSERT_EQ(picture.width, 540);
  ASSERT_EQ(picture.height, 960);
  // Sky above the horizon, figures on the ground below it.
  EXPECT_THAT(PixelAt(picture, 0.5f, 0.95f), IsColor(kSky));
  const int sky = CountPixels(picture, kSky);
  // Of 518400 pixels the sky must fill more than 103680 and fewer than 414720, so neither an empty
  // picture nor one without sky passes.
  EXPECT_GT(sky, picture.width * picture.height / 5);
  EXPECT_LT(sky, picture.width * picture.height * 4 / 5);
}

class BareSceneBesideTheGameTest : public test::EngineTest {
 protected:
  void Configure(EngineOptions& options, TypeTable& /*types*/) override { options.width = options.height = 40; }
};

TEST_F(BareSceneBesideTheGameTest, LeavesTheGamesContextCurrent) {
  Spawn("Camera: {backgroundColor: '#f00'}");
  EXPECT_THAT(PixelAt(drawing::Capture(), 0.5f, 0.5f), IsColor("#f00"));
  EXPECT_EQ(bare_scene::Play(64, 64, 0, 1).frameMilliseconds.size(), 1);
  // The greater depth draws this camera over the red one, so blue proves that a new frame reached
  // the engine's own context.
  Spawn("Camera: {backgroundColor: '#00f', depth: 1}");
  EXPECT_THAT(PixelAt(drawing::Capture(), 0.5f, 0.5f), IsColor("#00f"));
}

}  // namespace
}  // namespace platform
