#include "framework/devtools/console/commands.h"

#include <exception>
#include <typeinfo>

#include "framework/core/type_registry.h"
#include "framework/devtools/console/kconsole.h"
#include "platform/data/utf8.h"

namespace Ondrix::Console {
namespace {

struct Tables {
  Regex wordSplitter{R"(\s+)"};
  Commands::Registry commands;
  std::vector<QuickCommand> quickCommands;
};

// A class that cannot be made is a mistake in the code, and no registry is built.
Tables Build() {
  Tables registry;
  for (const TypeInfo* type : Utilities::Utils::FindInheritorTypes<ICommand>(true)) {
    std::unique_ptr<ICommand> command = Utilities::Utils::Emit<ICommand>(*type);
    registry.commands[utf8::ToLower(command->GetName())] = std::move(command);
  }
  registry.quickCommands = Utilities::Utils::GetAllMethodsWithAttribute<QuickCommand>();
  return registry;
}

Tables& registry() {
  static Tables built = Build();
  return built;
}

TextRoutine NotFound() { co_yield std::string("This command is not found"); }

TextRoutine Find(const std::string& command) {
  std::vector<std::string> words = registry().wordSplitter.Split(command);
  std::erase(words, "");
  if (!words.empty()) {
    const auto found = registry().commands.find(utf8::ToLower(words.front()));
    if (found != registry().commands.end()) return found->second->Execute({words.begin() + 1, words.end()});
  }
  for (const QuickCommand& quick : registry().quickCommands) {
    if (TextRoutine logic; quick.TryExecute(command, logic)) return logic;
  }
  return NotFound();
}

std::string FullText(const std::exception& error) { return ReadableName(typeid(error)) + ": " + error.what(); }

}  // namespace

Routine Commands::Execute(std::string command, Callback<const std::string&> output) {
  TextRoutine logic = Find(command);
  while (true) {
    try {
      if (!logic.MoveNext()) co_return;
    } catch (const std::exception& error) {
      output(KConsole::Error(FullText(error)));
      co_return;
    }
    if (std::string* text = std::get_if<std::string>(&logic.current())) {
      output(*text);
      co_yield NextFrame();
    } else {
      co_yield std::move(std::get<Routine::Wait>(logic.current()));
    }
  }
}

const Commands::Registry& Commands::commands() { return registry().commands; }

const std::vector<QuickCommand>& Commands::quickCommands() { return registry().quickCommands; }

}  // namespace Ondrix::Console
