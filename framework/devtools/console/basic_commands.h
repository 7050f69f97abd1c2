#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/devtools/console/commands.h"

namespace Ondrix::Console {

// Greets, then says each word a second apart. "help" leaves it out.
class HelloWorld final : public ICommand {
 public:
  static void Describe(Type<HelloWorld>& type);

  std::string GetName() const override { return "hello"; }
  TextRoutine Execute(std::vector<std::string> args) override;
};

// Every command's help, in alphabetical order.
class HelpCommand final : public ICommand {
 public:
  static void Describe(Type<HelpCommand>& type);

  std::string GetName() const override { return "help"; }
  TextRoutine Execute(std::vector<std::string> args) override;
  std::optional<std::string> Help() const override { return GetName() + " - show the list of commands"; }
};

// Hides the window. The commands that run go on.
class HideCommand final : public ICommand {
 public:
  static void Describe(Type<HideCommand>& type);

  std::string GetName() const override { return "hide"; }
  TextRoutine Execute(std::vector<std::string> args) override;
  std::optional<std::string> Help() const override { return GetName() + " - close the console"; }
};

class ClearCommand final : public ICommand {
 public:
  static void Describe(Type<ClearCommand>& type);

  std::string GetName() const override { return "clear"; }
  TextRoutine Execute(std::vector<std::string> args) override;
  std::optional<std::string> Help() const override { return GetName() + " - clear the console"; }
};

}  // namespace Ondrix::Console
