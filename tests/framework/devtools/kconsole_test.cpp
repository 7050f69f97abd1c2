/*
 * Plays the console window as a user would: opens it from the debug panel, types lines, and
 * presses Return or the run and cancel buttons. Results are read from the console's text builder,
 * which gathers greeting, echoed lines and command output in order. Opening goes through the
 * panel's delegate button, so development mode must be on and InitializeOnLoad must have run after
 * the launch.
 */
#include "framework/devtools/console/kconsole.h"

#include "framework/devtools/debug_panel.h"
#include "platform/data/strings.h"
#include "platform/input/input.h"
#include "platform/text/text.h"
#include "platform/ui/widgets/input_field.h"
#include "tests/framework/framework_test.h"
#include "tests/support/tap.h"

namespace {

using namespace Ondrix::Console;
using Ondrix::DebugTools::DebugPanel;
using testing::EndsWith;

// The greeting is written on opening and again after a clear, so it may occur several times in the
// gathered text.
const std::string kHello =
    "<color=#7F7F7FFF>Write 'help' to see the command list.</color>\n"
    "<color=#7F7F7FFF>Write 'hide' to close the console.</color>\n";

class KConsoleTest : public test::FrameworkTest {
 protected:
  void Configure(EngineOptions& options, TypeTable& types) override {
    FrameworkTest::Configure(options, types);
    options.isDevelopment = true;
  }

  void SetUp() override {
    FrameworkTest::SetUp();
    Launch();
    KConsole::InitializeOnLoad();
  }

  void Press(const std::string& name) {
    Step();
    const Ref<SceneObject> object = scene::Find(name);
    // A failed assert leaves only this helper, not the test that called it, but it keeps the null
    // object from being tapped.
    ASSERT_TRUE(object) << name;
    test::Tap(*object);
    Step(2);
  }
  void Open() {
    Press("DebugUnlock");
    Press("Delegates");
    Press("KConsole");
  }
  // Types into the field, which has the keyboard, and presses Return.
  void Submit(const std::string& line) {
    input::TypeText(line);
    Step();
    // Press and release fall in separate frames, so the press is seen for a frame and the next
    // Submit starts with the key up.
    input::PressKey(Key::Return);
    Step();
    input::ReleaseKey(Key::Return);
    Step();
  }

  static bool IsShown(const char* name) { return static_cast<bool>(scene::Find(name)); }
  static const std::string& Written() { return KConsole::Instance()->builder(); }
};

TEST_F(KConsoleTest, OpensFromThePanelAndRunsWhatIsTyped) {
  ASSERT_TRUE(KConsole::Instance());
  EXPECT_FALSE(KConsole::Instance()->object().activeSelf());
  Open();
  // Opening the console locks the panel again, so reopening it later needs another unlock.
  EXPECT_TRUE(DebugPanel::Instance()->locked());
  EXPECT_EQ(Written(), kHello);

  Press("ConsoleInput");
  // A line of blanks is neither echoed nor run.
  Submit("   ");
  EXPECT_EQ(Written(), kHello);
  Submit("  HELLO there ");
  EXPECT_EQ(Written(), kHello + "<i>> HELLO there</i>\nHello buddy! :)\nthere\n");
  EXPECT_EQ(KConsole::Instance()->input->text(), "");
  // The field keeps the keyboard, so further lines need no new tap on it.
  EXPECT_TRUE(KConsole::Instance()->input->isFocused());
  // The run button comes back once the last word's second is over.
  StepSeconds(1);

  KConsole::Instance()->input->set_text("nowhere");
  Press("ConsoleRun");
  EXPECT_THAT(Written(), EndsWith("<i>> nowhere</i>\nThis command is not found\n"));
  EXPECT_EQ(KConsole::Instance()->output->text(), strings::Trim(Written()));

  Submit("clear");
  EXPECT_EQ(Written(), kHello);
  Submit("hide");
  EXPECT_FALSE(IsShown("KConsole"));
}

TEST_F(KConsoleTest, CancelEndsACommandAfterOneMoreStep) {
  Open();
  Press("ConsoleInput");
  Submit("hello a b c");
  EXPECT_TRUE(IsShown("ConsoleCancel") && !IsShown("ConsoleRun"));
  Press("ConsoleCancel");
  StepSeconds(4);
  // Cancelling does not cut off the wait under way: "b" is still written, and "c" never comes even
  // after four seconds.
  EXPECT_THAT(Written(), EndsWith("Hello buddy! :)\na\nb\n"));
  EXPECT_TRUE(IsShown("ConsoleRun") && !IsShown("ConsoleCancel"));
}

TEST_F(KConsoleTest, AHiddenWindowsCommandGoesOn) {
  Open();
  Press("ConsoleInput");
  Submit("hello a b");
  Submit("hide");
  StepSeconds(3);
  Press("DebugUnlock");
  // The Delegates category is still open from the first time, and pressing it again would close
  // it.
  Press("KConsole");
  // "b" arrives while the window is hidden, so it stands between the echo of hide and the greeting
  // written on reopening.
  EXPECT_THAT(Written(), EndsWith("<i>> hide</i>\nb\n" + kHello));
}

}  // namespace
