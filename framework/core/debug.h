#pragma once

#include "platform/system/application.h"

// Writes to the engine's log, in an editor build only: one that defines ZUMBREL_EDITOR before it includes this file.
// The game defines it nowhere, so there each call below is gone, and its arguments are never evaluated:
//
//   Debug_LogFormat("{0} left the field", target->name());
//
// A macro cannot be called `Debug::Log`, so the operations are `Debug_Log` and so on.
namespace Debug {

// The development-build flag, in every build.
inline bool isDebugBuild() { return platform::application::isDevelopment(); }

}  // namespace Debug

#ifdef ZUMBREL_EDITOR

#include <stdexcept>
#include <string_view>

#include "platform/base/log.h"
#include "platform/data/format.h"

namespace Debug::editor {

template <class... Args>
void LogFormat(std::string_view format, const Args&... arguments) {
  platform::log::Info(platform::Format(format, arguments...));
}
template <class... Args>
void LogWarningFormat(std::string_view format, const Args&... arguments) {
  platform::log::Warning(platform::Format(format, arguments...));
}
template <class... Args>
void LogErrorFormat(std::string_view format, const Args&... arguments) {
  platform::log::Error(platform::Format(format, arguments...));
}
inline void Assert(bool condition) {
  if (!condition) throw std::logic_error("");
}

}  // namespace Debug::editor

#define Debug_Log(message) ::Debug::editor::LogFormat("{0}", message)
#define Debug_LogWarning(message) ::Debug::editor::LogWarningFormat("{0}", message)
#define Debug_LogError(message) ::Debug::editor::LogErrorFormat("{0}", message)
#define Debug_LogException(error) ::platform::log::Exception(error)
#define Debug_LogFormat(...) ::Debug::editor::LogFormat(__VA_ARGS__)
#define Debug_LogWarningFormat(...) ::Debug::editor::LogWarningFormat(__VA_ARGS__)
#define Debug_LogErrorFormat(...) ::Debug::editor::LogErrorFormat(__VA_ARGS__)
#define Debug_Assert(condition) ::Debug::editor::Assert(condition)

#else

#define Debug_Log(message) ((void)0)
#define Debug_LogWarning(message) ((void)0)
#define Debug_LogError(message) ((void)0)
#define Debug_LogException(error) ((void)0)
#define Debug_LogFormat(...) ((void)0)
#define Debug_LogWarningFormat(...) ((void)0)
#define Debug_LogErrorFormat(...) ((void)0)
#define Debug_Assert(condition) ((void)0)

#endif
