/*
 * Plays a scene with a single button beneath the debug panel, showing that the panel holds back
 * the game's taps only while it is unlocked, and that it is there only with --dev.
 */
#include "tests/play/play_test.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::StartsWith;

class DebugPanelPlayTest : public test::PlayTest {
 protected:
  void LaunchOverAButton(std::vector<std::string> options) {
    WriteContent("scenes/Covered.yaml",
                 "objects: [{name: Hud, Canvas: {}, children: [{name: Strike, Image: {}, Button: {}}]}]");
    options.insert(options.end(), {"--set", "firstScene=Covered"});
    Launch(options);
    Step();
  }
};

TEST_F(DebugPanelPlayTest, TakesTheGamesTapsOnlyWhileItIsOpen) {
  LaunchOverAButton({"--dev"});
  EXPECT_THAT(Pressables(), ElementsAre("Strike", "DebugUnlock"));

  Tap("#DebugUnlock");
  Tap("#System");
  EXPECT_FALSE(Try("tap #Strike")["ok"]);

  // Locked, the panel lets the tap through to Strike yet goes on showing its figures; DebugClose
  // below takes even DebugUnlock away.
  Tap("#DebugLock");
  Tap("#Strike");
  EXPECT_THAT(Texts(), Contains(StartsWith("Unscaled Time: ")));

  Tap("#DebugUnlock");
  Tap("#DebugClose");
  EXPECT_THAT(Pressables(), ElementsAre("Strike"));
}

TEST_F(DebugPanelPlayTest, IsNotThereWithoutTheOption) {
  LaunchOverAButton({});
  EXPECT_THAT(Pressables(), ElementsAre("Strike"));
  EXPECT_FALSE(Try("get DebugPanel.locked")["ok"]);
}

}  // namespace
