/*
 * Runs game scripts by sending text commands either to a driver in this process or to a child
 * process, and reads back one JSON answer for each. `Try` is the single point where a command goes
 * out: it stores the answer in `answer_`, which the header's accessors read, and collects its
 * events in `events_`. `Do` adds the check for success, and the stepping and screen queries build
 * on it. A launch has to come first, since it chooses the receiver.
 */
#include "tests/play/play_test.h"

#include <cmath>
#include <filesystem>
#include <sstream>
#include <utility>

#include "tests/support/engine_test.h"

namespace test {

void PlayTest::TearDown() {
  Quit();
  // A finished child's errors are in `loggedErrors_`, those of this process in the log's own
  // count, so `Quit` has to run first.
  EXPECT_EQ(loggedErrors_ + platform::log::errorCount(), expectedErrors_) << "errors in the log";
}

void PlayTest::WriteContent(const std::string& path, const std::string& text) { WriteFile("content/" + path, text); }

std::vector<std::string> PlayTest::Options(const std::vector<std::string>& more) const {
  std::filesystem::create_directories(TempDir() + "/content");
  std::vector<std::string> options = {"--data-dir", TempDir() + "/data", "--content", TempDir() + "/content"};
  options.insert(options.end(), more.begin(), more.end());
  return options;
}

void PlayTest::Launch(const std::vector<std::string>& options) {
  static bool hasRun = false;
  // The flag is static, so it outlives the fixture: a second test in the same process throws here
  // too.
  if (std::exchange(hasRun, true)) throw std::logic_error("One launch to a process: use ctest, or LaunchChild.");
  driver_ = std::make_unique<driver::Driver>(app::ParseOptions(app::Program::Driver, Options(options)));
  // Stepping no frames still yields an answer, so `page()` and `frame()` are valid right after a
  // launch.
  Step(0);
}

void PlayTest::LaunchChild(const std::vector<std::string>& options, const std::vector<std::string>& wrapper) {
  Quit();
  std::vector<std::string> command = Options(options);
  command.insert(command.begin(), Executable("zumbrel-drive"));
  // Inserted last to stand first: the wrapper, then the program, then its options.
  command.insert(command.begin(), wrapper.begin(), wrapper.end());
  child = std::make_unique<ChildProcess>(command);
  Step(0);
}

void PlayTest::Quit() {
  driver_.reset();
  if (!child) return;
  EXPECT_EQ(child->Finish(), 0) << child->errors();
  // The child's own error count, as of its last answer, is added before another child's answers
  // replace it.
  if (answer_.is_object()) loggedErrors_ += answer_.value("errors", 0);
  std::fputs(child->errors().c_str(), stderr);
  child.reset();
}

Json PlayTest::Try(const std::string& command) {
  if (child) {
    child->WriteLine(command);
    const std::optional<std::string> line = child->ReadLine();
    if (!line) throw std::runtime_error("the driver ended on '" + command + "'");
    answer_ = Json::parse(*line);
  } else {
    answer_ = driver_->Execute(command);
  }
  // Events of failed commands are kept too.
  for (const Json& event : answer_["events"]) events_.push_back(event);
  return answer_;
}

Json PlayTest::Do(const std::string& command) {
  if (Try(command)["ok"] == false) throw std::runtime_error(command + " -> " + answer_.dump());
  return answer_;
}

void PlayTest::Step(int frames) { Do("step " + std::to_string(frames)); }

void PlayTest::StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

bool PlayTest::StepUntil(platform::FunctionRef<bool()> condition, int maxFrames) {
  // The condition is checked before each step and once more at the end, so it must bear being
  // called again after it held. If it holds at once, no frame passes.
  for (int frames = 0; frames < maxFrames && !condition(); ++frames) Step();
  return condition();
}

bool PlayTest::StepUntilPage(const std::string& name, int maxFrames) {
  return StepUntil([&] { return page() == name && !isBusy(); }, maxFrames);
}

std::vector<std::string> PlayTest::Warnings() const {
  std::vector<std::string> warnings;
  // Needs a running child, since the lines come from its error output.
  std::istringstream lines(child->errors());
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("warning: ")) warnings.push_back(line);
  }
  return warnings;
}

std::vector<std::string> PlayTest::Texts() {
  std::vector<std::string> texts;
  // Copied out first, because the answer that `Do` returns is a temporary.
  const Json items = Do("ui")["items"];
  for (const Json& item : items) {
    if (item["text"] != "") texts.push_back(item["text"]);
  }
  return texts;
}

std::vector<std::string> PlayTest::Pressables() {
  std::vector<std::string> names;
  const Json items = Do("ui")["items"];
  for (const Json& item : items) {
    if (item["pressable"] == true) names.push_back(item["name"]);
  }
  return names;
}

std::vector<std::string> PlayTest::Events() { return std::exchange(events_, {}); }

}  // namespace test
