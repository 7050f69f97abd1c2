#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/engine.h"
#include "platform/scene/scene.h"

namespace test {

inline constexpr float kFrameSeconds = 1.0f / 60;

// A folder of this test's own, removed when the process ends.
const std::string& TempDir();
// Writes a file under `TempDir()`, with its folders, and returns its whole path.
std::string WriteFile(const std::string& path, const std::string& text);

// A simulated engine with the platform's types, an empty scene and a data folder of its own. A logged error fails
// the test unless it was expected.
class EngineTest : public testing::Test {
 protected:
  // For a fixture that changes the options or adds types.
  virtual void Configure(platform::EngineOptions& /*options*/, platform::TypeTable& /*types*/) {}

  void SetUp() override;
  void TearDown() override;

  void Step(int frames = 1);
  void StepSeconds(float seconds);
  // Steps until `condition` holds, for `maxFrames` at most. Returns whether it does.
  [[nodiscard]] bool StepUntil(platform::FunctionRef<bool()> condition, int maxFrames = 600);

  // Adds a packaged file, in front of the shipped content.
  void WriteContent(const std::string& path, const std::string& text);
  // Makes a live object from the text of a template.
  platform::Ref<platform::SceneObject> Spawn(const std::string& yaml);

  void ExpectLoggedErrors(int count) { expectedErrors_ += count; }

  std::unique_ptr<platform::Engine> engine;

 private:
  int expectedErrors_ = 0;
  int spawned_ = 0;
};

}  // namespace test
