#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/vocabulary.h"
#include "platform/base/color.h"

namespace Ondrix::Console {

// The developer console. Its lines are rich text.
class KConsole {
 public:
  static std::string ColorizeText(std::string_view text, std::optional<Color> color, bool bold, bool italic);

  static std::string Error(std::string_view text);
  static std::string Success(std::string_view text);
  static std::string Alias(std::string_view text);
  static std::string Warning(std::string_view text);
};

}  // namespace Ondrix::Console
