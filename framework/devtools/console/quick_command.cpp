/*
 * Turns a console line into a call of a bound static method. SetMethod records the parameter kinds
 * and has BuildRegex make one pattern from them; TryExecute matches a line against it, converts
 * the captured words in order and hands back a TextRoutine. SetMethod must run before TryExecute,
 * whose regex_.value() throws while there is no pattern.
 */
#include "framework/devtools/console/quick_command.h"

#include <fmt/format.h>

#include "framework/devtools/console/kconsole.h"
#include "platform/data/format.h"
#include "platform/data/strings.h"

namespace Ondrix::Console {
namespace {

std::string GroupName(std::size_t parameter) { return "arg" + ToText(parameter); }

// What the method answers, or nothing when it fails, which the log tells.
std::optional<std::string> Guarded(const std::function<std::optional<std::string>()>& call) {
  std::optional<std::string> text;
  log::Guard([&] { text = call(); });
  return text;
}

}  // namespace

const Regex& QuickCommand::scapeReplaceRegex() {
  static const Regex runsOfSpace(R"(\s+)");
  return runsOfSpace;
}

// "  door   open " is stored as "door open", so the pattern and the help text both start from
// single blanks.
QuickCommand::QuickCommand(std::string_view commandBody, std::string parametersExample,
                           std::optional<std::string> description)
    : commandBody_(scapeReplaceRegex().Replace(strings::Trim(commandBody), " ")),
      parametersExample_(std::move(parametersExample)),
      description_(std::move(description)) {}

// The body "door open" with an int and a string parameter gives `door open (?<arg0>\d+)
// (?<arg1>\S+)`.
void QuickCommand::BuildRegex() {
  std::string pattern = commandBody_;
  for (std::size_t index = 0; index < kinds_.size(); ++index) {
    const char* closing = kinds_[index] == Kind::Integer ? R"(>\d+))"
                          : kinds_[index] == Kind::Float ? R"(>[\d\.\,]+))"
                                                         : R"(>\S+))";
    pattern += " (?<" + GroupName(index) + closing;
  }
  regex_.emplace(pattern);
}

bool QuickCommand::TryExecute(std::string_view command, TextRoutine& logic) const {
  logic = {};
  const std::optional<Regex::Match> match = regex_.value().Search(command);
  if (!match) return false;

  Arguments arguments;
  for (const Kind kind : kinds_) {
    // The number of arguments converted so far names the next group, which keeps groups and kinds
    // in step.
    const std::string word = match->Group(GroupName(arguments.size()));
    if (kind == Kind::Text) {
      arguments.emplace_back(word);
    } else if (const std::optional<int> integer = kind == Kind::Integer ? ParseInt(word) : std::nullopt) {
      arguments.emplace_back(*integer);
    } else if (const std::optional<float> number = kind == Kind::Float ? ParseFloat(word) : std::nullopt) {
      arguments.emplace_back(*number);
    } else {
      // The pattern lets through what no parameter can hold, such as a number too large for an int.
      logic = Error(fmt::format("'{}' is not {}", word, kind == Kind::Integer ? "an int" : "a float"));
      // The line did match, so it counts as handled: 99999999999 for an int yields "'99999999999'
      // is not an int" instead of false.
      return true;
    }
  }

  if (!routine_) {
    logic = CallInStep(call_, std::move(arguments));
    return true;
  }
  return log::Guard([&] { logic = routine_(arguments); });
}

std::optional<std::string> QuickCommand::Help() const {
  if (!description_) return std::nullopt;
  return fmt::format("{}{}{} - {}", commandBody_, parametersExample_.empty() ? "" : " ", parametersExample_,
                     *description_);
}

TextRoutine QuickCommand::Error(std::string text) { co_yield KConsole::Error(text); }

// Both parameters are held by value in the coroutine, so they outlive TryExecute. The method runs
// at the first MoveNext; if it gives no text, that step ends the routine without output.
TextRoutine QuickCommand::CallInStep(Call call, Arguments arguments) {
  if (std::optional<std::string> text = Guarded(std::bind_front(std::move(call), std::move(arguments)))) {
    co_yield std::move(*text);
  }
}

}  // namespace Ondrix::Console
