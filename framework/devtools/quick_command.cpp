#include "framework/devtools/quick_command.h"

#include <fmt/format.h>

#include "platform/data/strings.h"

namespace Ondrix::Console {
namespace {

std::string GroupName(std::size_t parameter) { return fmt::format("arg{}", parameter); }

}  // namespace

QuickCommand::QuickCommand(std::string_view commandBody, std::string parametersExample,
                           std::optional<std::string> description)
    : commandBody_(strings::Join(strings::SplitWords(commandBody), " ")),
      parametersExample_(std::move(parametersExample)),
      description_(std::move(description)) {}

void QuickCommand::BuildRegex(std::size_t parameterCount) {
  parameterCount_ = parameterCount;
  std::string pattern = commandBody_;
  for (std::size_t index = 0; index < parameterCount; ++index) pattern += " (?<" + GroupName(index) + R"(>\S+))";
  regex_.emplace(pattern);
}

bool QuickCommand::TryExecute(std::string_view command, Logic& logic) const {
  logic = nullptr;
  const std::optional<Regex::Match> match = regex_.value().Search(command);
  if (!match) return false;

  Arguments arguments;
  for (std::size_t index = 0; index < parameterCount_; ++index) arguments.push_back(match->Group(GroupName(index)));
  logic = std::bind_front(method_, std::move(arguments));
  return true;
}

std::optional<std::string> QuickCommand::Help() const {
  if (!description_) return std::nullopt;
  return fmt::format("{}{}{} - {}", commandBody_, parametersExample_.empty() ? "" : " ", parametersExample_,
                     *description_);
}

}  // namespace Ondrix::Console
