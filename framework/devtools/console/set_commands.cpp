/*
 * Changes the screen resolution and the target frame rate from console words. Execute picks the
 * sub-command through RunSublogic and returns an ended routine, which prints nothing, when there
 * is none. Both sub-commands test for "default" first, then the number of words, then whether they
 * parse, and change a setting only once these tests have passed.
 */
#include "framework/devtools/console/set_commands.h"

#include "framework/devtools/console/kconsole.h"
#include "platform/content/type.h"
#include "platform/data/format.h"
#include "platform/render/screen.h"
#include "platform/system/application.h"

namespace Ondrix::Console {
namespace {

// Help repeats this number in its text, so change both together.
constexpr int kDefaultFrameRate = 60;
constexpr char kParsingError[] = "Error of parsing. Use only integer values.";

std::string ResolutionIsSet(int width, int height) {
  return KConsole::Success(Format("Resolution is set to {0}x{1}", width, height));
}

// Reports the rate read back from the application, so it must be called after the rate is set.
std::string FrameRateIsSet() {
  return KConsole::Success(Format("Frame rate is set to {0}", application::targetFrameRate()));
}

}  // namespace

void SetCommands::Describe(Type<SetCommands>& type) { type.Base<ICommand>(); }

// The size is taken once, at construction; later calls of SetResolution leave it alone, so
// "default" keeps leading back to it.
SetCommands::SetCommands() : defaultResolution{screen::width(), screen::height()} {
  sublogics["resolution"] = &SetCommands::SetResolution;
  sublogics["framerate"] = &SetCommands::SetFramerate;
}

TextRoutine SetCommands::Execute(std::vector<std::string> args) {
  if (std::optional<TextRoutine> logic = RunSublogic(*this, args)) return std::move(*logic);
  return {};
}

std::optional<std::string> SetCommands::Help() const {
  const std::string format = GetName() + " {0} - {1}\n";
  return Format(format, "resolution default", "change screen resolution to default") +
         Format(format, "resolution 480 600", "change screen resolution to 480x600") +
         Format(format, "framerate default", "change target FPS to default (60)") +
         Format(format, "framerate 20", "change target FPS to 20");
}

TextRoutine SetCommands::SetResolution(std::vector<std::string> args) {
  // Only the first word is looked at, so words after "default" are ignored.
  if (!args.empty() && args.front() == "default") {
    screen::SetResolution(defaultResolution.width, defaultResolution.height, true);
    co_yield ResolutionIsSet(defaultResolution.width, defaultResolution.height);
    co_return;
  }
  if (args.size() != 2) {
    co_yield KConsole::Error("set resolution 480 600 (example)");
    co_return;
  }
  const std::optional<int> width = ParseInt(args[0]);
  const std::optional<int> height = ParseInt(args[1]);
  // Both words must parse before anything changes: "480 wide" reports the error and leaves the
  // resolution as it was.
  if (!width || !height) {
    co_yield KConsole::Error(kParsingError);
    co_return;
  }
  screen::SetResolution(*width, *height, true);
  co_yield ResolutionIsSet(*width, *height);
}

TextRoutine SetCommands::SetFramerate(std::vector<std::string> args) {
  if (!args.empty() && args.front() == "default") {
    application::set_targetFrameRate(kDefaultFrameRate);
    co_yield FrameRateIsSet();
    co_return;
  }
  if (args.size() != 1) {
    co_yield KConsole::Error("set framerate 30 (example)");
    co_return;
  }
  const std::optional<int> rate = ParseInt(args[0]);
  if (!rate) {
    co_yield KConsole::Error(kParsingError);
    co_return;
  }
  application::set_targetFrameRate(*rate);
  co_yield FrameRateIsSet();
}

}  // namespace Ondrix::Console
