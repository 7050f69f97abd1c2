#pragma once

#include "framework/core/extensions/strings.h"

namespace MyUtils::MyStringExtention {

using Ondrix::Extensions::ExtensionString::FormatText;
using Ondrix::Extensions::ExtensionString::IsNullOrEmpty;

}  // namespace MyUtils::MyStringExtention
