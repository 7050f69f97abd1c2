#pragma once

#include <memory>

#include "app/options.h"
#include "platform/base/function_ref.h"

namespace app {

// The types and marked methods of every layer, from the bottom up.
void AddAllTypes(platform::TypeTable& types);

// A running engine with the first scene loaded. Throws `StartupError` or `ContentError`.
std::unique_ptr<platform::Engine> StartGame(const Options& options);

// The body of a program's `main`: reads the options, turns SIGTERM and SIGINT into a request to quit, and calls `run`.
// What that throws becomes one line and a failing exit code. `about` ends the text of --help.
int Main(Program program, int argc, char** argv, std::string_view about,
         platform::FunctionRef<void(const Options&)> run);

}  // namespace app
