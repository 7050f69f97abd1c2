#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/vocabulary.h"
#include "platform/data/regex.h"

namespace Ondrix::Console {

// Marks a static method as a console command: its body, then a word for each parameter.
//
//   types.Mark(QuickCommand("door open", "Gate", "Open a door").SetMethod(&Door::OpenCommand));
class QuickCommand {
 public:
  // Calls the method, and gives its answer.
  using Logic = std::function<std::string()>;

  QuickCommand(std::string_view commandBody, std::string parametersExample, std::optional<std::string> description);

  template <std::same_as<std::string>... Parameters>
  QuickCommand& SetMethod(std::string (*method)(const Parameters&...)) {
    return Bind(method, std::index_sequence_for<Parameters...>());
  }

  // Whether the command occurs anywhere in the line, in the same case. The method is not called yet.
  bool TryExecute(std::string_view command, Logic& logic) const;
  // Nothing for a command without a description, which is not listed.
  std::optional<std::string> Help() const;

 private:
  using Arguments = std::vector<std::string>;

  template <class Method, std::size_t... kIndex>
  QuickCommand& Bind(Method method, std::index_sequence<kIndex...>) {
    method_ = [method]([[maybe_unused]] const Arguments& arguments) { return method(arguments[kIndex]...); };
    BuildRegex(sizeof...(kIndex));
    return *this;
  }
  void BuildRegex(std::size_t parameterCount);

  std::function<std::string(const Arguments&)> method_;
  std::size_t parameterCount_ = 0;
  std::optional<Regex> regex_;
  std::string commandBody_;
  std::string parametersExample_;
  std::optional<std::string> description_;
};

}  // namespace Ondrix::Console
