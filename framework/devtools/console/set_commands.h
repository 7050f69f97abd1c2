#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/devtools/console/commands.h"

namespace Ondrix::Console {

// "set resolution" and "set framerate".
class SetCommands final : public ICommand {
 public:
  struct Resolution {
    int width = 0;
    int height = 0;
  };
  // Makes the work of one sub-command from the words after it.
  using Sublogic = TextRoutine (SetCommands::*)(std::vector<std::string> args);

  static void Describe(Type<SetCommands>& type);

  // Takes the screen's size as the default.
  SetCommands();

  std::string GetName() const override { return "set"; }
  TextRoutine Execute(std::vector<std::string> args) override;
  std::optional<std::string> Help() const override;

  TextRoutine SetResolution(std::vector<std::string> args);
  TextRoutine SetFramerate(std::vector<std::string> args);

  OrderedMap<std::string, Sublogic> sublogics;
  Resolution defaultResolution;
};

}  // namespace Ondrix::Console
