#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "framework/devtools/console/text_routine.h"
#include "framework/vocabulary.h"
#include "platform/data/regex.h"

namespace Ondrix::Console {

template <class T>
concept QuickCommandParameter = std::same_as<T, int> || std::same_as<T, float> || std::same_as<T, std::string>;

// Marks a static method as a console command: its body, then a word for each parameter.
//
//   types.Mark(QuickCommand("door open", "Gate", "Open a door").SetMethod(&Door::OpenCommand));
//
// A method that returns a `TextRoutine` is called as the line is matched; one that returns a text, or anything else,
// in the command's first step, and its text is the command's output.
class QuickCommand {
 public:
  QuickCommand(std::string_view commandBody, std::string parametersExample, std::optional<std::string> description);

  template <class Result, class... Parameters>
  QuickCommand& SetMethod(Result (*method)(Parameters...)) {
    static_assert((QuickCommandParameter<std::remove_cvref_t<Parameters>> && ...),
                  "the method has parameters with unsupported types. You can use only int, float and string.");
    kinds_ = {KindOf<std::remove_cvref_t<Parameters>>()...};
    Bind(method, std::index_sequence_for<Parameters...>());
    BuildRegex();
    return *this;
  }

  // Whether the command occurs anywhere in the line, in the same case; `logic` is then its work. A word that matches
  // but cannot be converted gives work that only reports it.
  bool TryExecute(std::string_view command, TextRoutine& logic) const;
  // Nothing for a command without a description, which is not listed.
  std::optional<std::string> Help() const;

  // Yields the text once, in the error style.
  static TextRoutine Error(std::string text);

  // Runs of white space, which the body keeps as one blank.
  static const Regex& scapeReplaceRegex();

 private:
  enum class Kind { Text, Integer, Float };
  using Argument = std::variant<std::string, int, float>;
  using Arguments = std::vector<Argument>;
  // Calls the method. Nothing for a method whose answer is not a text.
  using Call = std::function<std::optional<std::string>(const Arguments&)>;

  template <class T>
  static constexpr Kind KindOf() {
    if constexpr (std::same_as<T, int>) return Kind::Integer;
    if constexpr (std::same_as<T, float>) return Kind::Float;
    return Kind::Text;
  }

  template <class Result, class... Parameters, std::size_t... kIndex>
  void Bind(Result (*method)(Parameters...), std::index_sequence<kIndex...>) {
    const auto invoke = [method]([[maybe_unused]] const Arguments& arguments) -> decltype(auto) {
      return method(std::get<std::remove_cvref_t<Parameters>>(arguments[kIndex])...);
    };
    if constexpr (std::same_as<Result, TextRoutine>) {
      routine_ = invoke;
    } else {
      call_ = [invoke](const Arguments& arguments) -> std::optional<std::string> {
        if constexpr (std::convertible_to<Result, std::string>) {
          return invoke(arguments);
        } else {
          invoke(arguments);
          return std::nullopt;
        }
      };
    }
  }
  void BuildRegex();
  // The command's only step.
  static TextRoutine CallInStep(Call call, Arguments arguments);

  std::vector<Kind> kinds_;
  std::function<TextRoutine(const Arguments&)> routine_;
  Call call_;
  std::optional<Regex> regex_;
  std::string commandBody_;
  std::string parametersExample_;
  std::optional<std::string> description_;
};

}  // namespace Ondrix::Console
