#pragma once

#include "platform/system/application.h"

// Writes to the engine's log, in an editor build only: one that defines ZUMBREL_EDITOR before it includes this file.
// The game defines it nowhere, so there each call below is gone, and its arguments are never evaluated:
//
//   Debug_LogFormat(this, "{0} left the field", target->name());
//
// A macro cannot be called `Debug::Log`, so the operations are `Debug_Log` and so on. Each takes its arguments as
// one list, so a comma inside a template's arguments does not split them.
namespace Debug {

// The development-build flag, in every build.
inline bool isDebugBuild() { return platform::application::isDevelopment(); }

}  // namespace Debug

#ifdef ZUMBREL_EDITOR

#include <exception>
#include <stdexcept>
#include <string_view>

#include "platform/base/color.h"
#include "platform/base/log.h"
#include "platform/base/math.h"
#include "platform/base/ref.h"
#include "platform/data/format.h"

namespace Debug::editor {

// The object a message is about. The engine's log has no place to point at it, so the message reads the same
// with or without one.
using Context = platform::Ref<platform::Object>;

template <class T>
std::string TextOf(const T& message) {
  return platform::FormatArgument(message).ToString();
}

template <class T>
void Log(const T& message, Context = {}) {
  platform::log::Info(TextOf(message));
}
template <class T>
void LogWarning(const T& message, Context = {}) {
  platform::log::Warning(TextOf(message));
}
template <class T>
void LogError(const T& message, Context = {}) {
  platform::log::Error(TextOf(message));
}
inline void LogException(const std::exception& error) { platform::log::Exception(error); }
// Writes nothing, in every build.
inline void LogException(const std::exception&, Context) {}

template <class... Args>
void LogFormat(std::string_view format, const Args&... arguments) {
  platform::log::Info(platform::Format(format, arguments...));
}
template <class... Args>
void LogFormat(Context, std::string_view format, const Args&... arguments) {
  LogFormat(format, arguments...);
}
template <class... Args>
void LogWarningFormat(std::string_view format, const Args&... arguments) {
  platform::log::Warning(platform::Format(format, arguments...));
}
template <class... Args>
void LogWarningFormat(Context, std::string_view format, const Args&... arguments) {
  LogWarningFormat(format, arguments...);
}
template <class... Args>
void LogErrorFormat(std::string_view format, const Args&... arguments) {
  platform::log::Error(platform::Format(format, arguments...));
}
template <class... Args>
void LogErrorFormat(Context, std::string_view format, const Args&... arguments) {
  LogErrorFormat(format, arguments...);
}

// There is no editor's scene view to draw into, no editor to pause and no console of the engine's to clear, so
// these four do nothing.
inline void DrawLine(const platform::Vector3&, const platform::Vector3&, const platform::Color& = platform::kWhite,
                     float = 0, bool = true) {}
inline void DrawRay(const platform::Vector3&, const platform::Vector3&, const platform::Color& = platform::kWhite,
                    float = 0, bool = true) {}
inline void Break() {}
inline void ClearDeveloperConsole() {}

// Does nothing, in every build.
inline void WriteLine(std::string_view) {}

inline void Assert(bool condition) {
  if (!condition) throw std::logic_error("");
}
// Checks nothing, in every build.
template <class T>
void Assert(bool, const T&) {}

}  // namespace Debug::editor

#define Debug_Log(...) ::Debug::editor::Log(__VA_ARGS__)
#define Debug_LogWarning(...) ::Debug::editor::LogWarning(__VA_ARGS__)
#define Debug_LogError(...) ::Debug::editor::LogError(__VA_ARGS__)
#define Debug_LogException(...) ::Debug::editor::LogException(__VA_ARGS__)
#define Debug_LogFormat(...) ::Debug::editor::LogFormat(__VA_ARGS__)
#define Debug_LogWarningFormat(...) ::Debug::editor::LogWarningFormat(__VA_ARGS__)
#define Debug_LogErrorFormat(...) ::Debug::editor::LogErrorFormat(__VA_ARGS__)
#define Debug_DrawLine(...) ::Debug::editor::DrawLine(__VA_ARGS__)
#define Debug_DrawRay(...) ::Debug::editor::DrawRay(__VA_ARGS__)
#define Debug_Break() ::Debug::editor::Break()
#define Debug_ClearDeveloperConsole() ::Debug::editor::ClearDeveloperConsole()
#define Debug_WriteLine(...) ::Debug::editor::WriteLine(__VA_ARGS__)
#define Debug_Assert(...) ::Debug::editor::Assert(__VA_ARGS__)

#else

namespace Debug::detail {
// Never defined: a call of it is only ever an operand of `sizeof`, so that the arguments are checked and counted as
// used, but never evaluated.
template <class... Args>
int Unused(const Args&... arguments);
}  // namespace Debug::detail

#define ZUMBREL_DEBUG_UNUSED(...) ((void)sizeof(::Debug::detail::Unused(__VA_ARGS__)))
#define Debug_Log(...) ZUMBREL_DEBUG_UNUSED(__VA_ARGS__)
#define Debug_LogWarning(...) ZUMBREL_DEBUG_UNUSED(__VA_ARGS__)
#define Debug_LogError(...) ZUMBREL_DEBUG_UNUSED(__VA_ARGS__)
#define Debug_LogException(...) ZUMBREL_DEBUG_UNUSED(__VA_ARGS__)
#define Debug_LogFormat(...) ZUMBREL_DEBUG_UNUSED(__VA_ARGS__)
#define Debug_LogWarningFormat(...) ZUMBREL_DEBUG_UNUSED(__VA_ARGS__)
#define Debug_LogErrorFormat(...) ZUMBREL_DEBUG_UNUSED(__VA_ARGS__)
#define Debug_DrawLine(...) ZUMBREL_DEBUG_UNUSED(__VA_ARGS__)
#define Debug_DrawRay(...) ZUMBREL_DEBUG_UNUSED(__VA_ARGS__)
#define Debug_Break() ((void)0)
#define Debug_ClearDeveloperConsole() ((void)0)
#define Debug_WriteLine(...) ZUMBREL_DEBUG_UNUSED(__VA_ARGS__)
#define Debug_Assert(...) ZUMBREL_DEBUG_UNUSED(__VA_ARGS__)

#endif
