#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <variant>
#include <vector>

namespace Ondrix::UI {

using MaskValue = std::variant<bool, int, std::int64_t, float, std::string>;

// Marks a function as the provider of a named value: `types.Mark(MaskReferenceAttribute("IsLaunched", &IsLaunched))`.
struct MaskReferenceAttribute {
  template <class Result>
  MaskReferenceAttribute(std::string name, Result (*method)())
      : name(std::move(name)), type(&typeid(Result)), method(method) {}

  std::string name;
  const std::type_info* type;
  std::function<MaskValue()> method;
};

// The named values that a label shows as "{@Name}". Each is asked for anew whenever it is read.
namespace MaskReferences {

struct ReferenceData {
  const std::type_info* type;
  std::string name;
  // Empty when the provider failed.
  std::optional<MaskValue> value;
};

// A launch method. It does nothing off the main thread.
void Initialize();

// An unknown name reads as 0, and a failing provider as nothing.
std::optional<MaskValue> Get(const std::string& key);
// Null for an unknown name.
const std::type_info* GetType(const std::string& key);
// In the order of their names.
std::vector<ReferenceData> Keys();

}  // namespace MaskReferences
}  // namespace Ondrix::UI
