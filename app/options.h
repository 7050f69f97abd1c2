#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/engine.h"

namespace app {

enum class Program { Game, Driver };

struct Options {
  platform::EngineOptions engine;
  // Searched before the shipped content.
  std::vector<std::string> extraContent;
  // The plug-in operations whose next call fails.
  std::vector<std::string> failures;
  bool wantsHelp = false;
};

std::string ProgramName(Program program);
std::string Usage(Program program);

// A value follows its option, or is joined to it by "=". Throws `StartupError`.
Options ParseOptions(Program program, std::span<const std::string> arguments);

}  // namespace app
