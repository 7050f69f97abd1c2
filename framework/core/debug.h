#pragma once

#include <exception>
#include <stdexcept>
#include <string_view>

#include "framework/vocabulary.h"
#include "platform/data/format.h"
#include "platform/system/application.h"

// Writes to the engine's log in the editor. Anywhere else a call does nothing, and formats nothing.
namespace Debug {

inline bool isDebugBuild() { return application::isDevelopment(); }

template <class... Args>
void LogFormat(std::string_view format, const Args&... arguments) {
  if (application::isEditor()) log::Info(Format(format, arguments...));
}

template <class... Args>
void LogWarningFormat(std::string_view format, const Args&... arguments) {
  if (application::isEditor()) log::Warning(Format(format, arguments...));
}

template <class... Args>
void LogErrorFormat(std::string_view format, const Args&... arguments) {
  if (application::isEditor()) log::Error(Format(format, arguments...));
}

void Log(const auto& message) { LogFormat("{0}", message); }
void LogWarning(const auto& message) { LogWarningFormat("{0}", message); }
void LogError(const auto& message) { LogErrorFormat("{0}", message); }

inline void LogException(const std::exception& error) {
  if (application::isEditor()) log::Exception(error);
}

inline void Assert(bool condition) {
  if (application::isEditor() && !condition) throw std::logic_error("");
}

}  // namespace Debug
