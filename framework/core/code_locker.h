#pragma once

#include <atomic>

namespace Ondrix::Utilities {

// A lock for short sections. It has no owner, so any thread may release it, and it cannot be taken twice.
class CodeLocker {
 public:
  // Polls every 10 ms.
  CodeLocker& Lock();
  bool TryLock() { return !locked_.exchange(true); }
  void Unlock() { locked_ = false; }
  void Dispose() { Unlock(); }

  // For `std::scoped_lock`.
  void lock() { Lock(); }
  void unlock() { Unlock(); }

 private:
  std::atomic<bool> locked_ = false;
};

}  // namespace Ondrix::Utilities
