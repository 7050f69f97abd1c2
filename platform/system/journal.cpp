#include "platform/system/journal.h"

#include <mutex>

#include "platform/system/application.h"

namespace platform::journal {
namespace {

std::mutex mutex;
// Each event ends in a null character. Once the text has grown, recording one allocates nothing in a frame.
std::string events;

}  // namespace

void Record(std::string_view kind, std::string_view detail) {
  if (!application::isSimulated()) return;
  const std::scoped_lock lock(mutex);
  events.append(kind).append(detail).push_back('\0');
}

std::vector<std::string> Take() {
  const std::scoped_lock lock(mutex);
  std::vector<std::string> taken;
  for (std::size_t start = 0; start < events.size();) {
    const std::size_t end = events.find('\0', start);
    taken.emplace_back(events, start, end - start);
    start = end + 1;
  }
  events.clear();
  return taken;
}

}  // namespace platform::journal
