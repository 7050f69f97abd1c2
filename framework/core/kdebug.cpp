/*
 * Passes messages to `onOutput`: at once on the main thread, otherwise through a locked queue that
 * a routine empties every frame. The first use from any thread schedules the decision whether the
 * log is on, and that routine starts only if it is.
 */
#include "framework/core/kdebug.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "framework/core/coroutines/global_coroutine.h"
#include "framework/core/threads.h"
#include "platform/system/application.h"

namespace Ondrix::KDebug {
namespace {

using Coroutines::GlobalCoroutine;

std::atomic<bool> wasUsed = false;
std::atomic<LogState> logState = LogState::NA;
std::mutex queueMutex;
std::vector<Message> queue;

void EngineLog(const Message& message) { onOutput(message); }

// Swaps the queue out under the lock, so handlers run without holding it and other threads can go
// on logging.
std::vector<Message> TakeQueue() {
  const std::scoped_lock lock(queueMutex);
  return std::exchange(queue, {});
}

Routine Drain() {
  while (true) {
    for (const Message& message : TakeQueue()) EngineLog(message);
    co_yield NextFrame();
  }
}

void Decide() {
  logState = application::isEditor() || application::isDevelopment() ? LogState::On : LogState::Off;
  if (logState == LogState::On) GlobalCoroutine::Run(Drain());
}

void DecideOnFirstUse() {
  // The atomic exchange lets just one of several racing threads schedule the decision. Until it
  // has run, the state reads `NA`.
  if (!wasUsed.exchange(true)) GlobalCoroutine::ExecuteInMainThread(Decide, false);
}

}  // namespace

LogState state() {
  DecideOnFirstUse();
  return logState;
}

void Log(std::string text, LogType type) {
  DecideOnFirstUse();
  if (type == LogType::Error) log::CountError();
  if (Utilities::Utils::IsMainThread()) return EngineLog({std::move(text), type});
  const std::scoped_lock lock(queueMutex);
  queue.push_back({std::move(text), type});
}

void LogException(const std::exception& error) { Log(error.what(), LogType::Error); }

}  // namespace Ondrix::KDebug
