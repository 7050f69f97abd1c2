/*
 * Starts a program with fork and exec, writes to it through a pipe and collects its output and
 * errors in two files. Files, unlike pipes, never fill up and block the child, and can be read
 * again in full at any time. IsRunning collects the exit status as soon as there is one, and
 * ReadLine, Signal and Wait rely on it.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>
#include <utility>

#include "tests/support/engine_test.h"

namespace test {
namespace {

using namespace std::chrono_literals;

std::string NewFile() {
  static int count = 0;
  // The file has to exist before the child starts, which opens it without O_CREAT.
  return WriteFile("children/" + std::to_string(++count), "");
}

std::string ReadFile(const std::string& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

}  // namespace

std::string Executable(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

bool Eventually(platform::FunctionRef<bool()> condition) {
  const auto deadline = std::chrono::steady_clock::now() + 120s;
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

ChildProcess::ChildProcess(const std::vector<std::string>& command, const std::vector<std::string>& environment)
    : outputPath_(NewFile()), errorsPath_(NewFile()) {
  // The caller's variables come after the defaults and so override them. env then replaces itself
  // with the command, so id_ stays the process id of the program and signals reach it.
  std::vector<std::string> words = {
      "env", "-uDISPLAY", "-uSDL_VIDEODRIVER", "-uWAYLAND_DISPLAY", "-uXDG_RUNTIME_DIR", "SDL_AUDIODRIVER=dummy"};
  words.insert(words.end(), environment.begin(), environment.end());
  words.insert(words.end(), command.begin(), command.end());
  std::vector<char*> arguments;
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  // Writing to a child that has ended then fails with an error, which WriteLine reports, instead
  // of killing the test.
  std::signal(SIGPIPE, SIG_IGN);
  int pipe[2];
  // Close-on-exec keeps children started later from inheriting the write end. If one held it,
  // closing input_ would not give this child its end of input.
  if (pipe2(pipe, O_CLOEXEC) != 0 || (id_ = fork()) < 0) throw std::runtime_error("cannot start " + command.front());
  if (id_ == 0) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(pipe[0], STDIN_FILENO);
    dup2(open(outputPath_.c_str(), O_WRONLY | O_CLOEXEC), STDOUT_FILENO);
    dup2(open(errorsPath_.c_str(), O_WRONLY | O_CLOEXEC), STDERR_FILENO);
    execvp(arguments.front(), arguments.data());
    // Reached only if exec fails. _exit skips the exit handlers and stream buffers copied from the
    // test.
    _exit(127);
  }
  close(pipe[0]);
  input_ = pipe[1];
}

ChildProcess::~ChildProcess() {
  Signal(SIGTERM);
  Finish();
}

void ChildProcess::WriteLine(const std::string& line) {
  const std::string text = line + "\n";
  EXPECT_EQ(write(input_, text.data(), text.size()), std::ssize(text)) << errors();
}

std::optional<std::string> ChildProcess::ReadLine() {
  EXPECT_TRUE(Eventually([&] { return output().find('\n', outputRead_) != std::string::npos || !IsRunning(); }));
  const std::string text = output();
  const std::size_t end = text.find('\n', outputRead_);
  if (end == std::string::npos) return std::nullopt;
  // With "7\n" as the output, end is 1, "7" is returned and the next search starts at 2. A last
  // line without a newline is not returned.
  const std::size_t begin = std::exchange(outputRead_, end + 1);
  return text.substr(begin, end - begin);
}

void ChildProcess::Signal(int signal) {
  if (IsRunning()) kill(id_, signal);
}

bool ChildProcess::IsRunning() {
  int status = 0;
  // Once collected, the process id may belong to another process, so status_ keeps it from being
  // waited for or signalled again.
  if (!status_ && waitpid(id_, &status, WNOHANG) == id_) status_ = status;
  return !status_;
}

int ChildProcess::Finish() {
  if (input_ >= 0) close(std::exchange(input_, -1));
  return Wait();
}

int ChildProcess::Wait() {
  if (!Eventually([&] { return !IsRunning(); })) {
    ADD_FAILURE() << "the child process does not end\n" << errors();
    kill(id_, SIGKILL);
    waitpid(id_, &status_.emplace(), 0);
  }
  // An exit with 3 gives 3, a death by SIGTERM gives -15.
  return WIFEXITED(*status_) ? WEXITSTATUS(*status_) : -WTERMSIG(*status_);
}

std::string ChildProcess::output() const { return ReadFile(outputPath_); }

std::string ChildProcess::errors() const { return ReadFile(errorsPath_); }

}  // namespace test
