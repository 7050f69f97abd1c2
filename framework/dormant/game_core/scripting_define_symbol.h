#pragma once

#include <string>

namespace Ondrix::GameCore {

// Describes a switch of the build configuration for tools. The running game reads none of it.
class IScriptingDefineSymbol {
 public:
  virtual ~IScriptingDefineSymbol() = default;

  virtual std::string GetSybmol() const = 0;
  virtual std::string GetDescription() const = 0;
  virtual std::string GetFroskLink() const = 0;
};

}  // namespace Ondrix::GameCore
