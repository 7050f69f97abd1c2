#include "framework/core/code_locker.h"

#include "platform/system/thread_pool.h"

namespace Ondrix::Utilities {
namespace {

constexpr int kPollMs = 10;

}  // namespace

CodeLocker& CodeLocker::Lock() {
  // Not `WaitUntil`, which could park a worker for a whole frame while it holds another lock.
  while (!TryLock()) platform::thread_pool::Sleep(kPollMs);
  return *this;
}

}  // namespace Ondrix::Utilities
