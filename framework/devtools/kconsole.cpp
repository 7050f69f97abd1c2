#include "framework/devtools/kconsole.h"

#include <fmt/format.h>

#include <algorithm>

namespace Ondrix::Console {
namespace {

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kCyan{0, 1, 1, 1};
constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};

std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255); }

}  // namespace

std::string KConsole::ColorizeText(std::string_view text, std::optional<Color> color, bool bold, bool italic) {
  std::string styled(text);
  if (italic) styled = "<i>" + styled + "</i>";
  if (bold) styled = "<b>" + styled + "</b>";
  if (!color) return styled;
  return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", ToByte(color->r), ToByte(color->g),
                     ToByte(color->b), ToByte(color->a), styled);
}

std::string KConsole::Error(std::string_view text) { return ColorizeText(text, kRed, false, true); }
std::string KConsole::Success(std::string_view text) { return ColorizeText(text, kGreen, true, false); }
std::string KConsole::Alias(std::string_view text) { return ColorizeText(text, kCyan, false, false); }
std::string KConsole::Warning(std::string_view text) { return ColorizeText(text, kYellow, false, true); }

}  // namespace Ondrix::Console
