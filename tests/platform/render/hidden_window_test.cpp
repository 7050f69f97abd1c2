#include <cstdlib>
#include <optional>

#include "platform/input/window_events.h"
#include "platform/render/drawing.h"
#include "platform/render/screen.h"
#include "tests/support/child_process.h"
#include "tests/support/engine_test.h"

namespace platform {
namespace {

// A real window on a display of its own, hidden and shown again from outside, as a desktop does when it minimises it.
class HiddenWindowTest : public test::EngineTest {
 protected:
  void SetUp() override {
    server_.emplace(
        std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "320x240x24", "-nolisten", "tcp"});
    const std::optional<std::string> number = server_->ReadLine();
    ASSERT_TRUE(number) << server_->errors();
    display_ = "DISPLAY=:" + *number;
    setenv("DISPLAY", display_.substr(display_.find('=') + 1).c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EngineTest::SetUp();
  }

  void Configure(EngineOptions& options, TypeTable&) override {
    options.isSimulated = false;
    options.width = options.height = 100;
  }

  void Xdotool(const std::string& commands) {
    test::ChildProcess xdotool({"xdotool", "-"}, {display_});
    xdotool.WriteLine(commands);
    EXPECT_EQ(xdotool.Finish(), 0) << commands << "\n" << xdotool.errors();
  }

  // The window learns of it through its events.
  [[nodiscard]] bool Hears(bool isHidden) {
    return test::Eventually([&] {
      PumpWindowEvents();
      return screen::isHidden() == isHidden;
    });
  }

  void AddBox(float x) {
    Spawn("{position: [" + std::to_string(x) + ", 0, 10], MeshRenderer: {mesh: [{box: 1}], color: '#f00'}}");
  }

 private:
  std::optional<test::ChildProcess> server_;
  std::string display_;
};

TEST_F(HiddenWindowTest, NothingIsDrawnWhileTheWindowIsMinimisedAndDrawingResumesWhenItIsRestored) {
  Spawn("Camera: {backgroundColor: '#000'}");
  AddBox(-2);
  ASSERT_TRUE(Hears(false));
  Step();
  const int shown = drawing::stats().draws;
  ASSERT_GT(shown, 0);

  Xdotool("search --sync --onlyvisible --name . windowunmap --sync %1");
  ASSERT_TRUE(Hears(true));
  // Had a frame been drawn, it would count one more.
  AddBox(2);
  Step(3);
  EXPECT_EQ(drawing::stats().draws, shown);

  Xdotool("search --name . windowmap --sync %1");
  ASSERT_TRUE(Hears(false));
  Step();
  EXPECT_GT(drawing::stats().draws, shown);
}

}  // namespace
}  // namespace platform
