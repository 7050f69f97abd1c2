#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tools/driver/driver.h"

namespace test {

using driver::Json;

// Plays the whole game through the driver's commands. A command that fails ends the test, unless it went through
// `Try`; an error in the game's log fails it, unless it was expected.
class PlayTest : public testing::Test {
 protected:
  void TearDown() override;

  // Adds a packaged file, in front of the shipped content. Before the launch.
  void WriteContent(const std::string& path, const std::string& text);
  // The options that give a program this test's own content and data folder, followed by `more`.
  std::vector<std::string> Options(const std::vector<std::string>& more = {}) const;

  // Starts the game in this process, which can be done once.
  void Launch(const std::vector<std::string>& options = {});
  // Starts zumbrel-drive, as often as a test likes; the commands go there until `Quit`. A `wrapper` command runs
  // it, with the program and its options as its last arguments.
  void LaunchChild(const std::vector<std::string>& options = {}, const std::vector<std::string>& wrapper = {});
  // Ends the game normally. The data folder stays for the next launch.
  void Quit();

  Json Try(const std::string& command);
  Json Do(const std::string& command);

  void Step(int frames = 1);
  void StepSeconds(float seconds);
  // Steps until `condition` holds, for `maxFrames` at most. Returns whether it does.
  [[nodiscard]] bool StepUntil(platform::FunctionRef<bool()> condition, int maxFrames = 1200);
  // The same, until that page is in front and nothing is busy.
  [[nodiscard]] bool StepUntilPage(const std::string& name, int maxFrames = 1200);

  void Tap(const std::string& target) { Do("tap " + target); }
  void PressKey(const std::string& name) { Do("key " + name); }
  Json Get(const std::string& path) { return Do("get " + path)["value"]; }
  void Set(const std::string& path, const Json& value) { Do("set " + path + " " + value.dump()); }

  // Every text on the screen.
  std::vector<std::string> Texts();
  // The names of the elements that a tap would press.
  std::vector<std::string> Pressables();
  // Those since the last call.
  std::vector<std::string> Events();
  // The warnings that the child process has logged so far, each as its line.
  std::vector<std::string> Warnings() const;

  // As of the last command.
  int frame() const { return answer_["frame"]; }
  std::string page() const { return answer_["page"]; }
  bool isBusy() const { return answer_["busy"]; }
  bool isPlaying() const { return answer_["playing"]; }
  std::string safeSide() const { return answer_["safe"]; }

  void ExpectLoggedErrors(int count) { expectedErrors_ += count; }

  std::unique_ptr<ChildProcess> child;

 private:
  std::unique_ptr<driver::Driver> driver_;
  Json answer_;
  std::vector<std::string> events_;
  int loggedErrors_ = 0;
  int expectedErrors_ = 0;
};

}  // namespace test
