/*
 * Wraps text in a colour tag. The text goes in as it is, so tags inside it survive.
 */
#pragma once

#include <string>
#include <string_view>

#include "framework/core/extensions/colors.h"

namespace Ondrix::Extensions::RichTextString {

inline std::string Colorize(std::string_view text, Color color) {
  return "<color=#" + ColorExtensions::ToHex(color) + ">" + std::string(text) + "</color>";
}

}  // namespace Ondrix::Extensions::RichTextString
