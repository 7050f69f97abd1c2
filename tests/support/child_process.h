#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/base/function_ref.h"

namespace test {

// The path of a program of this build, such as "zumbrel-drive".
std::string Executable(const std::string& name);

// Polls in real time, for as long as a very busy machine could need. Returns whether `condition` came to hold.
[[nodiscard]] bool Eventually(platform::FunctionRef<bool()> condition);

// A program beside the test. It never outlives this object or the test's process.
class ChildProcess {
 public:
  // It sees no display and no sound device, unless `environment` ("NAME=value") gives it one.
  explicit ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& environment = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void WriteLine(const std::string& line);
  // Waits for the next line of its output. Nothing once it has ended.
  std::optional<std::string> ReadLine();
  void Signal(int signal);

  bool IsRunning();
  // Ends its input and waits. Gives the exit code, or minus the signal that ended it.
  int Finish();
  // Waits with the input left open.
  int Wait();

  // All that it has written so far.
  std::string output() const;
  std::string errors() const;

 private:
  pid_t id_ = 0;
  int input_ = -1;
  std::string outputPath_;
  std::string errorsPath_;
  std::size_t outputRead_ = 0;
  std::optional<int> status_;
};

}  // namespace test
