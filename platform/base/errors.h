#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// An empty reference, or one whose target is destroyed, was used.
class NullReferenceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Something in the content is missing or wrong. The message starts with "file:line: " when the place is known.
class ContentError : public std::runtime_error {
 public:
  explicit ContentError(const std::string& message) : std::runtime_error(message) {}
  ContentError(const std::string& file, int line, const std::string& message)
      : std::runtime_error(file + ":" + std::to_string(line) + ": " + message), hasPlace_(true) {}

  bool hasPlace() const { return hasPlace_; }

 private:
  bool hasPlace_ = false;
};

// The application cannot start. The message is one line for the player, and names the remedy.
class StartupError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform
