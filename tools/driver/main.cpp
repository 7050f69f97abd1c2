/*
 * Serves the game over standard input and output, a line of JSON for each line read, until the
 * input ends, the output fails or the game quits.
 */
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "app/startup.h"
#include "platform/base/errors.h"
#include "platform/system/application.h"
#include "tools/driver/driver.h"

namespace {

// Keeps a run without --data-dir away from the player's saved game.
struct ScratchFolder {
  ScratchFolder() {
    // `mkdtemp` writes the real name over the X's, so `path` then names the new folder.
    if (!mkdtemp(path.data())) throw platform::StartupError("cannot make " + path + "; name a folder with --data-dir");
  }
  ~ScratchFolder() {
    std::error_code ignored;
    // With an error code a failed removal is not thrown out of the destructor.
    std::filesystem::remove_all(path, ignored);
  }

  std::string path = std::filesystem::temp_directory_path() / "zumbrel-drive-XXXXXX";
};

void Serve(app::Options options) {
  // Declared before the driver and so destroyed after it: the folder outlasts the game that uses
  // it.
  std::optional<ScratchFolder> scratch;
  if (options.engine.dataDir.empty()) options.engine.dataDir = scratch.emplace().path;

  driver::Driver driver(options);
  std::string line;
  while (!platform::application::isQuitRequested() && std::cout && std::getline(std::cin, line)) {
    // `replace` keeps `dump` from throwing on invalid UTF-8, and `endl` flushes for a caller that
    // waits for the answer.
    std::cout << driver.Execute(line).dump(-1, ' ', false, driver::Json::error_handler_t::replace) << std::endl;
  }
}

}  // namespace

int main(int argc, char** argv) {
  const std::string about =
      "Plays the game off screen. Without --data-dir it starts afresh and keeps nothing.\n"
      "It reads one command a line, and answers each with one line of JSON:\n\n" +
      driver::Driver::Help();
  return app::Main(app::Program::Driver, argc, argv, about, [](const app::Options& options) { Serve(options); });
}
