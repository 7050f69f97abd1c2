#include "platform/system/thread_pool.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/base/log.h"
#include "platform/system/application.h"

namespace platform::thread_pool {
namespace {

thread_local bool isWorker = false;

// Work is rare and may block for many frames, so each item gets a thread of its own.
class Pool {
 public:
  ~Pool() { Shutdown(); }

  void Run(std::function<void()> work) {
    const std::scoped_lock lock(mutex_);
    threads_.emplace_back([this, work = std::move(work)]() mutable {
      isWorker = true;
      log::Guard(std::exchange(work, nullptr));
      Finish();
    });
    ++unfinished_;
  }

  // Both return false when the pool is shutting down.
  bool Pause(int milliseconds) {
    std::unique_lock lock(mutex_);
    return !changed_.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return isShuttingDown_; });
  }

  bool ParkUntilNextRound() {
    std::unique_lock lock(mutex_);
    ++parked_;
    changed_.notify_all();
    changed_.wait(lock, [this, round = round_] { return round_ != round || isShuttingDown_; });
    return !isShuttingDown_;
  }

  void NoteProgress() {
    const std::scoped_lock lock(mutex_);
    hasProgressed_ = true;
  }

  // One worker's progress may be what another waits for, so the rounds go on until nobody moves.
  void Settle() {
    std::unique_lock lock(mutex_);
    const auto isStill = [this] { return parked_ == unfinished_ || isShuttingDown_; };
    changed_.wait(lock, isStill);
    do {
      hasProgressed_ = false;
      parked_ = 0;
      ++round_;
      changed_.notify_all();
      changed_.wait(lock, isStill);
    } while (hasProgressed_);
  }

  void Shutdown() {
    std::unique_lock lock(mutex_);
    isShuttingDown_ = true;
    changed_.notify_all();
    changed_.wait(lock, [this] { return unfinished_ == 0; });
    threads_.clear();
  }

  bool isBusy() {
    const std::scoped_lock lock(mutex_);
    return unfinished_ > 0;
  }

  bool isShuttingDown() {
    const std::scoped_lock lock(mutex_);
    return isShuttingDown_;
  }

 private:
  void Finish() {
    const std::scoped_lock lock(mutex_);
    --unfinished_;
    changed_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<std::jthread> threads_;
  int unfinished_ = 0;
  int parked_ = 0;
  std::uint64_t round_ = 0;
  bool hasProgressed_ = false;
  bool isShuttingDown_ = false;
};

Pool& pool() {
  static Pool pool;
  return pool;
}

}  // namespace

void Run(std::function<void()> work) { pool().Run(std::move(work)); }

void Sleep(int milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

bool WaitUntil(FunctionRef<bool()> condition, int pollMs) {
  if (isWorker && application::isSimulated()) {
    // Even the first look waits for a round: what it would see during a frame is a matter of timing.
    do {
      if (!pool().ParkUntilNextRound()) return false;
    } while (!condition());
    pool().NoteProgress();
    return true;
  }
  while (!condition()) {
    if (!pool().Pause(pollMs)) return false;
  }
  return true;
}

bool isBusy() { return pool().isBusy(); }
bool isShuttingDown() { return pool().isShuttingDown(); }
void Settle() { pool().Settle(); }
void Shutdown() { pool().Shutdown(); }

}  // namespace platform::thread_pool
