#include "framework/devtools/console/basic_commands.h"

#include <algorithm>

#include "framework/devtools/console/kconsole.h"
#include "platform/content/type.h"
#include "platform/data/strings.h"
#include "platform/scene/scene_object.h"

namespace Ondrix::Console {

void HelloWorld::Describe(Type<HelloWorld>& type) { type.Base<ICommand>(); }

TextRoutine HelloWorld::Execute(std::vector<std::string> args) {
  co_yield std::string("Hello buddy! :)");
  for (std::string& word : args) {
    co_yield std::move(word);
    co_yield WaitForSeconds{1};
  }
}

namespace {

// Each help text on its own lines, in alphabetical order.
std::string HelpBlock() {
  std::vector<std::string> lines;
  const auto add = [&lines](const std::optional<std::string>& help) {
    const std::string_view trimmed = help ? strings::Trim(*help) : "";
    if (!trimmed.empty()) lines.emplace_back(trimmed);
  };
  for (const auto& [name, command] : Commands::commands()) add(command->Help());
  for (const QuickCommand& command : Commands::quickCommands()) add(command.Help());
  std::ranges::sort(
      lines, [](const std::string& left, const std::string& right) { return strings::CompareNames(left, right) < 0; });

  std::string block;
  for (const std::string& line : lines) block += line + '\n';
  return block;
}

}  // namespace

void HelpCommand::Describe(Type<HelpCommand>& type) { type.Base<ICommand>(); }

TextRoutine HelpCommand::Execute(std::vector<std::string> /*args*/) { co_yield HelpBlock(); }

void HideCommand::Describe(Type<HideCommand>& type) { type.Base<ICommand>(); }

TextRoutine HideCommand::Execute(std::vector<std::string> /*args*/) {
  KConsole::Instance()->object().SetActive(false);
  co_return;
}

void ClearCommand::Describe(Type<ClearCommand>& type) { type.Base<ICommand>(); }

TextRoutine ClearCommand::Execute(std::vector<std::string> /*args*/) {
  KConsole::Instance()->Clear();
  co_return;
}

}  // namespace Ondrix::Console
