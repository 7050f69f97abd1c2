/*
 * Queues replies with the frame they were posted in and runs those from earlier frames, oldest
 * first.
 */
#include "platform/system/replies.h"

#include <deque>

#include "platform/base/log.h"
#include "platform/scene/time.h"

namespace platform::replies {
namespace {

struct Reply {
  Callback<> callback;
  int postedFrame = 0;
};

std::deque<Reply> queue;

}  // namespace

void Post(Callback<> reply) { queue.push_back({std::move(reply), time::frame()}); }

void Deliver() {
  while (!queue.empty() && queue.front().postedFrame < time::frame()) {
    // Moved out first, as the reply may itself post to the queue.
    const Callback<> callback = std::move(queue.front().callback);
    queue.pop_front();
    log::Guard(callback);
  }
}

}  // namespace platform::replies
