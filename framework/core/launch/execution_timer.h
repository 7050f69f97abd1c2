#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/vocabulary.h"
#include "platform/system/date.h"

namespace Ondrix::Utilities {

// A stopwatch with checkpoints. It reports once: when it is disposed, or else at the end of its scope.
class ExecutionTimer {
 public:
  struct Checkpoint {
    // Milliseconds since the start.
    double time = 0;
    std::string name;
  };

  ExecutionTimer(std::string title, std::function<void(const std::string&)> onDispose);
  ~ExecutionTimer();
  ExecutionTimer(const ExecutionTimer&) = delete;
  ExecutionTimer& operator=(const ExecutionTimer&) = delete;

  // One without a name is reported by its index.
  void Flash(std::string name = {});
  void Dispose();

  // As "1.50s." or "500.00mcs.".
  static std::string TimeUnits(double milliseconds);

 private:
  double elapsed() const { return (date::utcNow() - start_).totalMilliseconds(); }

  DateTime start_ = date::utcNow();
  std::string title_;
  std::function<void(const std::string&)> onDispose_;
  std::vector<Checkpoint> checkpoints_;
};

}  // namespace Ondrix::Utilities
