#pragma once

#include <string>

namespace Ondrix::Utilities {

// Describes a switch of the build configuration for tools. The running game reads none of it.
class IScriptingDefineSymbol {
 public:
  virtual ~IScriptingDefineSymbol() = default;

  virtual std::string GetSybmol() const = 0;
  virtual std::string GetDescription() const = 0;
  // Whether the symbol switches the code of an outside package.
  virtual bool IsThirdPartyCode() const = 0;

  bool enable = false;
};

}  // namespace Ondrix::Utilities
