#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

// The engine's log, written to the standard error stream. Any thread may write to it.
namespace platform::log {

enum class Level { Info, Warning, Error, Exception };

struct Message {
  Level level = Level::Info;
  std::string text;
};

void Info(std::string_view text);
void Warning(std::string_view text);
void Error(std::string_view text);
void Exception(const std::exception& error);

// How many errors and exceptions were logged so far.
int errorCount();
// Counts an error that a higher layer keeps in a log of its own.
void CountError();

// `listener` is called on the main thread, once a frame, with each message written since. It stays for good.
void AddListener(std::function<void(const Message&)> listener);
void DeliverToListeners();

// Runs `action` and logs what it throws. Returns whether it ran to its end.
template <class Action>
bool Guard(Action&& action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    Exception(error);
    return false;
  }
}

}  // namespace platform::log
