#include "framework/core/threads.h"

#include <atomic>
#include <memory>
#include <thread>

#include "framework/core/kdebug.h"
#include "platform/system/thread_pool.h"

namespace Ondrix::Utilities::Utils {
namespace {

std::atomic<std::thread::id> mainThread;

void Work(const std::function<void()>& action) {
  // In a simulated engine this holds the work back until the frame is over, so that every run is the same.
  if (!thread_pool::WaitUntil([] { return true; }, 0)) return;
  try {
    action();
  } catch (const std::exception& error) {
    KDebug::LogException(error);
  }
}

}  // namespace

void SetMainThread() { mainThread = std::this_thread::get_id(); }

bool IsMainThread() {
  const std::thread::id recorded = mainThread;
  return recorded == std::thread::id() || recorded == std::this_thread::get_id();
}

Routine ExecuteAsync(std::function<void()> action) {
  if (!action) co_return;
  const auto isFinished = std::make_shared<std::atomic<bool>>(false);
  thread_pool::Run([action = std::move(action), isFinished] {
    Work(action);
    *isFinished = true;
  });
  while (!*isFinished) co_yield NextFrame();
}

Routine ExecuteAsync(std::vector<std::function<void()>> actions) {
  std::vector<Routine> running;
  running.reserve(actions.size());
  for (std::function<void()>& action : actions) running.push_back(ExecuteAsync(std::move(action)));
  while (true) {
    bool isAnyRunning = false;
    for (Routine& routine : running) isAnyRunning |= routine.Resume();
    if (!isAnyRunning) co_return;
    co_yield NextFrame();
  }
}

}  // namespace Ondrix::Utilities::Utils
