#include "framework/core/coroutines/global_coroutine.h"

#include <atomic>
#include <memory>
#include <stdexcept>

#include "framework/core/threads.h"
#include "platform/engine.h"
#include "platform/system/thread_pool.h"

namespace Ondrix::Coroutines {
namespace {

using Utilities::Utils::IsMainThread;

constexpr int kPollMs = 3;

// Set on the main thread and awaited on another. Either may let go of it first.
class DoneFlag {
 public:
  void Set() const { *isSet_ = true; }
  bool Await() const {
    return thread_pool::WaitUntil([this] { return isSet_->load(); }, kPollMs);
  }

 private:
  std::shared_ptr<std::atomic<bool>> isSet_ = std::make_shared<std::atomic<bool>>(false);
};

Routine Setting(DoneFlag done) {
  done.Set();
  co_return;
}

}  // namespace

GlobalCoroutine& GlobalCoroutine::Instance() {
  static GlobalCoroutine instance;
  if (IsMainThread() && !instance.isInitialized_) instance.JoinEngine();
  return instance;
}

CoroutineHandle GlobalCoroutine::Run(Routine routine, CoroutineOptions options) {
  return Instance().core_.Run(std::move(routine), options);
}

CoroutineHandle GlobalCoroutine::RunConsistently(std::vector<Routine> routines) {
  return Instance().core_.RunConsistently(std::move(routines));
}

CoroutineHandle GlobalCoroutine::RunParallel(std::vector<Routine> routines) {
  return Instance().core_.RunParallel(std::move(routines));
}

void GlobalCoroutine::Stop(const CoroutineHandle& routine) { Instance().core_.Stop(routine); }

bool GlobalCoroutine::ExecuteInMainThread(std::function<void()> action, bool wait) {
  if (IsMainThread()) {
    action();
    return true;
  }
  const DoneFlag done;
  Instance().core_.SingleCall([action = std::move(action), done] {
    try {
      action();
    } catch (const std::exception&) {
      // Dropped, like any failure of a queued call, but the caller is still released.
    }
    done.Set();
  });
  return !wait || done.Await();
}

bool GlobalCoroutine::ExecuteInMainThread(Routine routine, bool skipFrames) {
  if (IsMainThread()) throw std::logic_error("You already in the main thread");
  const CoroutineOptions options =
      skipFrames ? CoroutineOptions::Complete | CoroutineOptions::SkipFrames : CoroutineOptions::Complete;
  const DoneFlag done;
  Instance().core_.SingleCall([routine = std::make_shared<Routine>(std::move(routine)), options, done] {
    // The first one ends in its only step, failing or not; the second is stepped right after it.
    Run(std::move(*routine), options);
    Run(Setting(done), CoroutineOptions::Run);
  });
  return done.Await();
}

void GlobalCoroutine::JoinEngine() {
  isInitialized_ = true;
  hooks::update.Add(Callback<>::Unowned([this] { Update(); }));
  hooks::quit.Add(Callback<>::Unowned([this] {
    // The workers end first: they hand calls over, and may use what the routines hold.
    thread_pool::Shutdown();
    core_.Shutdown();
  }));
}

}  // namespace Ondrix::Coroutines
