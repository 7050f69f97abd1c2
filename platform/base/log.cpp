/*
 * Prints each message at once and queues a copy under a lock, so any thread can log while
 * listeners wait for DeliverToListeners.
 */
#include "platform/base/log.h"

#include <atomic>
#include <cstdio>
#include <deque>
#include <mutex>
#include <vector>

namespace platform::log {
namespace {

std::atomic<int> errors = 0;
std::mutex mutex;
std::vector<Message> undelivered;
std::deque<std::function<void(const Message&)>> listeners;

void Write(Level level, const char* label, std::string_view text) {
  if (level >= Level::Error) CountError();
  const std::lock_guard lock(mutex);
  // A string_view need not end in a zero byte, so its length is passed along.
  std::fprintf(stderr, "%s%.*s\n", label, static_cast<int>(text.size()), text.data());
  undelivered.push_back({level, std::string(text)});
}

}  // namespace

void Info(std::string_view text) { Write(Level::Info, "", text); }

void Warning(std::string_view text) { Write(Level::Warning, "warning: ", text); }

void Error(std::string_view text) { Write(Level::Error, "error: ", text); }

void Exception(const std::exception& error) { Write(Level::Exception, "exception: ", error.what()); }

int errorCount() { return errors; }

void CountError() { ++errors; }

void AddListener(std::function<void(const Message&)> listener) { listeners.push_back(std::move(listener)); }

void DeliverToListeners() {
  std::vector<Message> messages;
  {
    // Listeners run after this lock is released, so they can log without a deadlock; what they log
    // waits for the next delivery.
    const std::lock_guard lock(mutex);
    messages.swap(undelivered);
  }
  for (const Message& message : messages) {
    // Indexing a deque lets a listener add another as it runs: push_back invalidates iterators but
    // not references.
    for (std::size_t index = 0; index < listeners.size(); ++index) Guard([&] { listeners[index](message); });
  }
}

}  // namespace platform::log
