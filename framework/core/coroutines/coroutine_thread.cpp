/*
 * Queues routines and steps only the front one, so that each starts after the one before has
 * ended.
 */
#include "framework/core/coroutines/coroutine_thread.h"

namespace Ondrix::Coroutines {

void CoroutineThread::AddInQueue(Routine routine, CoroutineOptions options) {
  queue_.push_back(std::make_shared<CoroutineCore::Routine>(std::move(routine), options));
}

bool CoroutineThread::MoveNext() {
  if (!current_) {
    if (queue_.empty()) return true;
    current_ = std::move(queue_.front());
    queue_.pop_front();
  }
  current_->Update();
  // The next in the queue has to wait for the next advance.
  if (current_->IsComplete()) current_.reset();
  return true;
}

Routine CoroutineThread::AsRoutine() {
  while (MoveNext()) co_yield NextFrame();
}

}  // namespace Ondrix::Coroutines
