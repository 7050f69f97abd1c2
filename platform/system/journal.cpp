#include "platform/system/journal.h"

#include <mutex>
#include <utility>

#include "platform/system/application.h"

namespace platform::journal {
namespace {

std::mutex mutex;
std::vector<std::string> events;

}  // namespace

void Record(std::string_view event) {
  if (!application::isSimulated()) return;
  const std::scoped_lock lock(mutex);
  events.emplace_back(event);
}

std::vector<std::string> Take() {
  const std::scoped_lock lock(mutex);
  return std::exchange(events, {});
}

}  // namespace platform::journal
