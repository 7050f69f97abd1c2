/*
 * Carries a program from its arguments to a running engine, and its errors to an exit code. `Main`
 * parses the options and passes them to `run`, which can call `StartGame` to build the engine in a
 * fixed order.
 */
#include "app/startup.h"

#include <fmt/core.h>

#include <csignal>
#include <cstdlib>

#include "framework/core/launch/on_launch.h"
#include "framework/devtools/console/kconsole.h"
#include "framework/dormant/game_core/content.h"
#include "framework/types.h"
#include "game/types.h"
#include "platform/content/type_table.h"
#include "platform/system/application.h"
#include "platform/system/faults.h"
#include "platform/system/settings.h"

namespace app {
namespace {

using namespace platform;

void HandleSignals() {
  // Without SA_RESTART, so that the signal also ends a wait for input.
  struct sigaction quit = {};
  // The handler only files the request. A loop that polls for it, like the game's, then ends in
  // its own time.
  quit.sa_handler = [](int) { application::RequestQuit(); };
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &quit, nullptr);
  // A reader that went away must not end the process before it has saved.
  std::signal(SIGPIPE, SIG_IGN);
}

}  // namespace

void AddAllTypes(TypeTable& types) {
  AddPlatformTypes(types);
  Ondrix::AddFrameworkTypes(types);
  AddGameTypes(types);
}

std::unique_ptr<Engine> StartGame(const Options& options) {
  AddAllTypes(TypeTable::Instance());
  // Armed before the engine exists, so that an operation called during startup can fail too.
  for (const std::string& operation : options.failures) faults::Arm(operation);

  EngineOptions engineOptions = options.engine;
  // The extra folders go in first and the default ones are appended, which gives the extra ones
  // precedence in the search.
  engineOptions.contentDirs = options.extraContent;
  for (const std::string& folder : application::DefaultContentDirs()) engineOptions.contentDirs.push_back(folder);

  auto engine = std::make_unique<Engine>(engineOptions);
  Ondrix::Utilities::OnLaunchAttribute::BindStartupHooks();
  engine->LoadFirstScene(settings::Get("firstScene"));
  Ondrix::GameCore::Content::StartRuntime();
  // The console's button makes the panel, in a development build.
  Ondrix::Console::KConsole::InitializeOnLoad();
  return engine;
}

int Main(Program program, int argc, char** argv, std::string_view about, FunctionRef<void(const Options&)> run) {
  HandleSignals();
  try {
    // The first argument is the program's own name. `Options` owns its strings, so the temporary
    // vector may go.
    const Options options = ParseOptions(program, std::vector<std::string>(argv + 1, argv + argc));
    if (options.wantsHelp) {
      fmt::print("{}\n{}", Usage(program), about);
    } else {
      run(options);
    }
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", ProgramName(program), error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace app
