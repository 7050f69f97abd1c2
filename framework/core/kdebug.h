#pragma once

#include <exception>
#include <string>

#include "framework/vocabulary.h"
#include "platform/data/format.h"

// The framework's own log, for any thread. It prints nothing, but its errors add to the engine's count.
namespace Ondrix::KDebug {

enum class LogType { Regular, Error };
// On in the editor and in development builds. The main thread decides after the log's first use.
enum class LogState { NA, On, Off };

struct Message {
  std::string text;
  LogType type = LogType::Regular;
};

// Where messages end, on the main thread. Those of other threads come a pass later, and only while the log is on.
inline Event<const Message&> onOutput;

LogState state();

void Log(std::string text, LogType type);
void LogException(const std::exception& error);

template <class T>
void Log(const T& object) {
  if (state() != LogState::Off) Log(ToText(object), LogType::Regular);
}

template <class T>
void LogError(const T& object) {
  if (state() == LogState::Off) return log::CountError();
  Log(ToText(object), LogType::Error);
}

}  // namespace Ondrix::KDebug
