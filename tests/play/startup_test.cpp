/*
 * Starts the programs with good and bad input and checks what they print and how they exit.
 * Refusals and help texts are tested on child processes, whose exit code, output and errors can be
 * read apart. The launch order is tested on a game started through the fixture, whose report is
 * then read directly from the attribute class.
 */
#include <algorithm>
#include <filesystem>
#include <sstream>

#include "framework/core/launch/on_launch.h"
#include "tests/play/play_test.h"
#include "tests/support/engine_test.h"

namespace test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class StartupTest : public PlayTest {
 protected:
  // A refusal means exit code 1, exactly one line of errors that contains `reason`, and nothing on
  // the normal output. Finish comes before the output is read, so that the texts are complete.
  void ExpectRefusal(const std::string& program, const std::vector<std::string>& options, const std::string& reason) {
    SCOPED_TRACE(reason);
    std::vector<std::string> command = Options(options);
    command.insert(command.begin(), program);
    ChildProcess process(command);
    EXPECT_EQ(process.Finish(), 1);
    EXPECT_THAT(process.errors(), HasSubstr(reason));
    EXPECT_EQ(std::ranges::count(process.errors(), '\n'), 1) << process.errors();
    EXPECT_EQ(process.output(), "");
  }
};

TEST_F(StartupTest, BadInputGivesOneLineAndAFailingExitCode) {
  // The unknown component stands on the third line of this text, which is why the last case
  // expects "scenes/Broken.yaml:3".
  WriteContent("scenes/Broken.yaml", "objects:\n  - name: Sun\n    Sunshine: {}\n");
  // A plain file, used below where a directory is needed.
  const std::string file = WriteFile("file", "");
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--fast"}, "unknown option '--fast'"},
      {{"--size"}, "--size needs WxH"},
      {{"--data-dir", "--dev"}, "--data-dir needs DIR"},
      {{"--size", "540"}, "got '540'"},
      {{"--size", "0x960"}, "got '0x960'"},
      {{"--size", "540x960x2"}, "got '540x960x2'"},
      {{"--dev=yes"}, "takes no value"},
      {{"--seed", "-1"}, "--seed needs N"},
      {{"--now", "999999999999999"}, "--now needs SECONDS"},
      {{"--fail", "all"}, "got 'all'"},
      {{"--language", "Elvish"}, "Elvish"},
      {{"--set", "version"}, "KEY=VALUE"},
      {{"--set", "colour=red"}, "colour"},
      {{"--content", file}, "--content needs DIR"},
      {{"--data-dir", file + "/data"}, file},
      {{"--set", "firstScene=Nowhere"}, "scenes/Nowhere.yaml"},
      {{"--set", "firstScene=Broken"}, "scenes/Broken.yaml:3"},
  };
  for (const auto& [options, reason] : cases) ExpectRefusal(Executable("zumbrel-drive"), options, reason);
}

TEST_F(StartupTest, TheGameSaysWhatItLacks) {
  ExpectRefusal(Executable("zumbrel"), {"--seed", "1"}, "unknown option '--seed'");
  ExpectRefusal(Executable("zumbrel"), {}, "display");

  // The program is copied alone into a new directory, without any content beside it. The run above
  // ends with the missing display, so this one also pins that missing content is reported before
  // that.
  const std::string stray = TempDir() + "/stray/zumbrel";
  std::filesystem::create_directory(TempDir() + "/stray");
  std::filesystem::copy_file(Executable("zumbrel"), stray);
  ExpectRefusal(stray, {}, "content is missing");
}

TEST_F(StartupTest, HelpNeedsNoDisplayAndListsOnlyTheProgramsOwnOptions) {
  ChildProcess game({Executable("zumbrel"), "--help"});
  EXPECT_EQ(game.Finish(), 0);
  EXPECT_THAT(game.output(), AllOf(HasSubstr("--size WxH"), Not(HasSubstr("--seed"))));

  ChildProcess driver({Executable("zumbrel-drive"), "--help"});
  EXPECT_EQ(driver.Finish(), 0);
  EXPECT_THAT(driver.output(), AllOf(HasSubstr("--seed N"), HasSubstr("tap TARGET")));
}

TEST_F(StartupTest, TheGameRunsEveryLaunchMethodInItsOrder) {
  Launch();
  std::vector<std::string> names;
  std::istringstream report(Ondrix::Utilities::OnLaunchAttribute::report());
  // The cut is at the last colon because the names hold colons themselves: a line
  // "GameTime:Initialize: 3" would give "GameTime:Initialize". A line without a colon is kept
  // whole.
  for (std::string line; std::getline(report, line);) names.push_back(line.substr(0, line.rfind(':')));
  EXPECT_THAT(
      names,
      ElementsAre("OnLaunch", "Total", "Reflection", "Ondrix.UI.MaskReferences:Initialize",
                  "Ondrix.Integrations.Integration:InitializeOnLoad", "Ondrix.Behaviour:InitializeOnLoad",
                  "Ondrix.Utilities.ObjectTag:Initialize", "GameTime:Initialize", "Ondrix.FPSMonitor:Initialize",
                  "Ondrix.Jobs.JobSystem:Initialize", "Ondrix.ContentManager.ContextedBehaviour:InitializeOnLoad",
                  "Ondrix.Analytics.Analytic:Initialize", "InitialPoint:Logic", "Ondrix.Vibrator:Start"));
}

}  // namespace
}  // namespace test
