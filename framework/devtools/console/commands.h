#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/devtools/console/quick_command.h"
#include "framework/devtools/console/text_routine.h"
#include "framework/vocabulary.h"
#include "platform/base/ordered_map.h"

namespace Ondrix::Console {

// A console command that its first word names. Each class is listed in the type table with `Base<ICommand>()`, and
// the registry makes one of it with its default constructor, which lives as long as the process.
class ICommand {
 public:
  virtual ~ICommand() = default;

  // In any case; the registry knows it in lower case.
  virtual std::string GetName() const = 0;
  // `args` are the words after the first, as they were typed.
  virtual TextRoutine Execute(std::vector<std::string> args) = 0;
  // One or more lines. A command without them is not listed by "help".
  virtual std::optional<std::string> Help() const { return std::nullopt; }
};

// The work of the sub-command that the first word names, exactly, given the words after it. Nothing when no word
// names one of the command's `sublogics`.
template <class Command>
std::optional<TextRoutine> RunSublogic(Command& command, const std::vector<std::string>& args) {
  const auto found = args.empty() ? command.sublogics.end() : command.sublogics.find(args.front());
  if (found == command.sublogics.end()) return std::nullopt;
  return (command.*found->second)({args.begin() + 1, args.end()});
}

// The registry of console commands: the listed `ICommand` classes, then the methods marked with `QuickCommand`. It is
// built on first use, on the main thread.
class Commands {
 public:
  using Registry = OrderedMap<std::string, std::unique_ptr<ICommand>>;

  // Runs one line. Each text that its command yields goes to `output`; a failing step writes what it threw, in the
  // error style, and ends the line.
  static Routine Execute(std::string command, Callback<const std::string&> output);

  static const Registry& commands();
  static const std::vector<QuickCommand>& quickCommands();
};

}  // namespace Ondrix::Console
