#pragma once

#include <string>

#include "framework/core/scripting_define_symbol.h"

namespace Ondrix {

class FMODSymbol final : public Utilities::IScriptingDefineSymbol {
 public:
  std::string GetSybmol() const override { return "FMOD"; }
  std::string GetDescription() const override { return "Activates implementation code for FMOD SDK."; }
  bool IsThirdPartyCode() const override { return true; }
};

class mXParserSymbol final : public Utilities::IScriptingDefineSymbol {
 public:
  std::string GetSybmol() const override { return "MXPARSER"; }
  std::string GetDescription() const override {
    return "Activates implementation code for mXParser. mXParser is a library that allows to parse math expressions "
           "and calculate them.";
  }
  bool IsThirdPartyCode() const override { return true; }
};

}  // namespace Ondrix
