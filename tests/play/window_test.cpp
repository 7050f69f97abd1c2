/*
 * Runs the game as a child process on a private Xvfb server and judges it by the server's screen
 * file, the game's error output and its exit code. SetUp starts the server and learns its display
 * number, which Open and Xdotool pass on, so it has to run before them. The game runs in real time
 * beside the test, so the tests wait for a colour, a file or a logged line before they act on it.
 */
#include <arpa/inet.h>
#include <fmt/format.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <thread>

#include "platform/system/files.h"
#include "tests/play/play_test.h"
#include "tests/play/window_manager.h"
#include "tests/support/engine_test.h"

namespace test {
namespace {

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF;

// Three quarters of the window are buttons that hide themselves, and so show the white behind them.
constexpr char kScene[] = R"(
objects:
  - name: Camera
    Camera: {}
  - name: Canvas
    Canvas: {}
    children:
      - {name: Paper, UiRect: {anchorMin: 0, anchorMax: 1}, Image: {color: "#FFFFFF"}}
      - name: TopLeft
        UiRect: {anchorMin: [0, 0.5], anchorMax: [0.5, 1]}
        Image: {color: "#FF0000"}
        Button: {actions: &hide [{target: ., call: SceneObject.SetActive, with: false}]}
      - name: BottomRight
        UiRect: {anchorMin: [0.5, 0], anchorMax: [1, 0.5]}
        Image: {color: "#00FF00"}
        Button: {actions: *hide}
      - name: TopRight
        UiRect: {anchorMin: 0.5, anchorMax: 1}
        Image: {color: "#0000FF"}
        Button: {key: Left, actions: *hide}
)";

// The real game on a display of its own, seen and worked from outside. Positions are the display's, from the top left.
class WindowTest : public PlayTest {
 protected:
  void SetUp() override {
    // Xvfb picks a free display number and writes it to descriptor 1, its standard output, once it
    // accepts clients; ReadLine waits for that. With -noreset the server keeps its state when the
    // last client disconnects.
    server_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-screen", "0", "640x480x24", "-fbdir",
                                             TempDir(), "-nolisten", "tcp", "-noreset"});
    const std::optional<std::string> number = server_->ReadLine();
    ASSERT_TRUE(number) << server_->errors();
    display_ = "DISPLAY=:" + *number;
  }

  void Open(const std::vector<std::string>& options, std::vector<std::string> environment = {}) {
    std::vector<std::string> command = Options(options);
    command.insert(command.begin(), Executable("zumbrel"));
    environment.push_back(display_);
    // Replacing a former game runs its destructor, which ends that process, so a test may open
    // several in turn.
    game.emplace(command, environment);
  }

  void Xdotool(const std::string& commands) {
    ChildProcess xdotool({"xdotool", "-"}, {display_});
    xdotool.WriteLine(commands);
    EXPECT_EQ(xdotool.Finish(), 0) << commands << "\n" << xdotool.errors();
  }

  // The server keeps its screen in a file, in the format XWD.
  std::uint32_t PixelAt(int x, int y) const {
    // Read afresh at each call, so repeated calls follow the screen as it changes.
    const std::string dump = platform::files::Read(TempDir() + "/Xvfb_screen0");
    const auto word = [&](std::size_t offset) {
      std::uint32_t value = 0;
      std::memcpy(&value, &dump.at(offset), sizeof(value));
      return value;
    };
    // The header consists of big-endian 32-bit words, whatever the machine; the pixels below are
    // taken in the machine's own order.
    const auto header = [&](std::size_t field) { return ntohl(word(4 * field)); };
    // Field 0 is the size of the header, 12 the bytes in a row and 19 the number of palette
    // entries, of 12 bytes each. With rows of 640 * 4 = 2560 bytes, the pixel (270, 190) lies 190
    // * 2560 + 4 * 270 = 487480 bytes after the palette. The mask drops the byte that holds no
    // colour.
    const std::size_t headerSize = header(0), rowSize = header(12), paletteSize = 12 * header(19);
    return word(headerSize + paletteSize + y * rowSize + 4 * x) & 0xFFFFFF;
  }

  testing::AssertionResult Turns(int x, int y, std::uint32_t color) {
    // The wait also stops when the game ends, so a crash fails at once and not after the whole
    // timeout. The second check rejects a game that has ended even if the colour matches.
    if (Eventually([&] { return !game->IsRunning() || PixelAt(x, y) == color; }) && game->IsRunning()) {
      return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << fmt::format("it is {:06X}\n{}", PixelAt(x, y), game->errors());
  }

 private:
  std::optional<ChildProcess> server_;

 protected:
  std::string display_;

 protected:
  // After the server, so that it ends first.
  std::optional<ChildProcess> game;
};

TEST_F(WindowTest, ClicksAndKeysLandOnTheRightElementAlsoAfterAResize) {
  WriteContent("scenes/Quarters.yaml", kScene);
  Open({"--size", "200x200", "--set", "firstScene=Quarters"});
  // Without a window manager it opens in the middle of the display.
  ASSERT_TRUE(Turns(270, 190, kRed));
  // A window of 200x200 centred on 640x480 starts at (220, 140). So (270, 190) is 50 pixels into
  // it both ways, in the top left quarter, and (370, 290) is 150 pixels in, in the bottom right
  // one.
  Xdotool("mousemove 270 190 click 1");
  ASSERT_TRUE(Turns(270, 190, kWhite));
  EXPECT_EQ(PixelAt(370, 290), kGreen);

  // At the origin, positions in the window equal those on the display. The focus is set by hand,
  // as no window manager gives it, and the key press below needs it.
  Xdotool("search --onlyvisible --name Zumbrel windowmove %1 0 0 windowsize %1 600 440 windowfocus %1");
  ASSERT_TRUE(Turns(590, 430, kGreen));
  // The quarters now meet at (300, 220), so this click is just inside the bottom right one, at a
  // place that was outside the window's old size.
  Xdotool("mousemove 310 230 click 1");
  ASSERT_TRUE(Turns(590, 430, kWhite));

  ASSERT_TRUE(Turns(590, 10, kBlue));
  Xdotool("key Left");
  ASSERT_TRUE(Turns(590, 10, kWhite));

  game->Signal(SIGINT);
  EXPECT_EQ(game->Wait(), 0) << game->errors();
}

TEST_F(WindowTest, WithoutASoundCardTheGameRunsAndSaysSoInOneLine) {
  WriteContent("scenes/Quarters.yaml", kScene);
  // These follow the dummy driver that ChildProcess sets, and env lets the later assignment win.
  Open({"--size", "200x200", "--set", "firstScene=Quarters"}, {"SDL_AUDIODRIVER=alsa", "AUDIODEV=missing"});
  ASSERT_TRUE(Turns(270, 190, kRed));
  EXPECT_NE(game->errors().find("Running without sound"), std::string::npos) << game->errors();
  EXPECT_EQ(game->errors().find("ALSA lib"), std::string::npos) << game->errors();
}

// Like a signal, which saves as a quit does (SavingTest).
TEST_F(WindowTest, ClosingTheWindowQuitsNormally) {
  WriteContent("scenes/Quarters.yaml", kScene);
  Open({"--size", "200x200", "--set", "firstScene=Quarters"});
  ASSERT_TRUE(Turns(270, 190, kRed));
  // Cuts "DISPLAY=:5" down to ":5", the form that XOpenDisplay takes.
  AskToClose(display_.substr(display_.find('=') + 1));
  EXPECT_EQ(game->Wait(), 0) << game->errors();
}

TEST_F(WindowTest, ASignalDuringTheLaunchQuitsNormally) {
  Open({"--size", "200x200"});
  // The data folder is the sign that the launch is under way; nothing needs to be drawn yet.
  ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(TempDir() + "/data") || !game->IsRunning(); }));
  game->Signal(SIGTERM);
  EXPECT_EQ(game->Wait(), 0) << game->errors();
}

TEST_F(WindowTest, ASignalInAnyOfTheFirstFramesQuitsNormally) {
  for (const int delayMs : {0, 20, 50, 90, 140, 200, 300, 450}) {
    SCOPED_TRACE(delayMs);
    // The missing driver makes the game log the line that is awaited below. Each child has an
    // error file of its own, so the line of an earlier pass cannot end the wait.
    Open({"--size", "100x100"}, {"SDL_AUDIODRIVER=missing"});
    // The sound is the last thing to be started before the first scene.
    ASSERT_TRUE(
        Eventually([&] { return game->errors().find("without sound") != std::string::npos || !game->IsRunning(); }));
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
    game->Signal(SIGTERM);
    EXPECT_EQ(game->Wait(), 0) << game->errors();
  }
}

}  // namespace
}  // namespace test
