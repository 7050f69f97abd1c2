/*
 * Runs the showcase content at 540x960 for three seconds and compares single pixels of a
 * screenshot with known colours, then taps a button repeatedly to see the sprite change.
 */
#include <fstream>
#include <set>
#include <sstream>

#include "platform/render/bitmap.h"
#include "tests/play/play_test.h"
#include "tests/support/child_process.h"
#include "tests/support/engine_test.h"
#include "tests/support/pixels.h"

namespace test {
namespace {

class ShowcaseTest : public PlayTest {
 protected:
  void SetUp() override {
    Launch({"--content", Executable("showcase"), "--set", "firstScene=Showcase", "--size", "540x960"});
  }

  platform::Bitmap Shot() {
    const std::string path = TempDir() + "/shot.png";
    Do("shot " + path);
    std::ifstream file(path, std::ios::binary);
    return platform::Bitmap::Decode((std::stringstream() << file.rdbuf()).str());
  }
};

TEST_F(ShowcaseTest, EveryComponentRunsAndDraws) {
  Do("draw on");
  StepSeconds(3);
  const platform::Bitmap picture = Shot();
  // The middle of the circle, and a point on each of the four lines, from the top left.
  const auto at = [&picture](int x, int fromTop) { return picture.at(x, picture.height - 1 - fromTop); };
  // Rows of the picture count from the bottom, so 139 from the top of 960 rows is read at row 820.
  EXPECT_THAT(at(99, 139), IsColor("#4aa8ff"));
  EXPECT_THAT(at(30, 470), IsColor("#4aa8ff"));
  EXPECT_THAT(at(162, 485), IsColor("#63e063"));
  EXPECT_THAT(at(290, 511), IsColor("#ff6b78"));
  EXPECT_THAT(at(490, 502), IsColor("#b07cff"));

  const Json first = Get("SetRandomSprite.sprite");
  EXPECT_EQ(first, "Ui/Star");
  std::set<std::string> seen;
  // The order of the sprites is left open; twelve taps only have to bring up at least three
  // different ones.
  for (int tap = 0; tap < 12; ++tap) {
    Tap("#Shuffle");
    seen.insert(Get("SetRandomSprite.sprite").get<std::string>());
  }
  EXPECT_GT(seen.size(), 2u);
}

}  // namespace
}  // namespace test
