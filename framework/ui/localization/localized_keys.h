#pragma once

#include <string>
#include <vector>

// How a tool that collects text keys finds them. The game itself asks none of these.
namespace Ondrix::Localizations {

// Marks a field that holds a key.
struct EditorLocalizedKeyAttribute {
  std::string name;
  bool longText = false;
};

// Marks a static method that supplies keys.
class LocalizationKeysProvider {
 public:
  using Method = std::vector<std::string> (*)();

  void SetMethod(Method method) { method_ = method; }
  std::vector<std::string> GetKeys() const { return method_ ? method_() : std::vector<std::string>(); }

 private:
  Method method_ = nullptr;
};

class ILocalizedComponent {
 public:
  virtual ~ILocalizedComponent() = default;
  virtual std::vector<std::string> GetLocalizationKeys() const = 0;
};

}  // namespace Ondrix::Localizations
