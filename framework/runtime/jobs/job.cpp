#include "framework/runtime/jobs/job.h"

#include <mutex>

namespace Ondrix::Jobs {
namespace {

template <class Action>
void DropFailure(Action action) {
  try {
    action();
  } catch (const std::exception&) {
    // One subscriber must not stop the job for good.
  }
}

}  // namespace

void JobBase::Do() {
  const std::lock_guard working(locker_);
  DropFailure([this] { ToWork(); });
  ApplyQueued();
}

void JobBase::ApplyQueued() {
  const std::lock_guard draining(queueLocker_);
  for (const DelayedAction& action : subscribersQueue_) Apply(action);
  subscribersQueue_.clear();
}

void JobBase::Request(DelayedAction action) {
  if (locker_.TryLock()) {
    const std::lock_guard idle(locker_, std::adopt_lock);
    // One that met another thread's request is still queued, and must not be overtaken.
    ApplyQueued();
    return Apply(action);
  }
  const std::lock_guard queueing(queueLocker_);
  subscribersQueue_.push_back(action);
}

void JobBase::Apply(DelayedAction action) {
  DropFailure([&] {
    if (action.kind == DelayedAction::Kind::SubscribeAction) {
      _Subscribe(action.target);
    } else {
      _Unsubscribe(action.target);
    }
  });
}

}  // namespace Ondrix::Jobs
