/*
 * Runs the engine inside the test's process, with a fixed seed and start time, and advances it
 * only when a test steps it. SetUp prepares the folders and types, lets Configure change them and
 * then builds the engine. Content that a test writes goes to the first content folder, inside a
 * temporary folder that lasts as long as the process.
 */
#include "tests/support/engine_test.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/content/type_table.h"

namespace test {
namespace {

namespace fs = std::filesystem;

struct TempFolder {
  TempFolder() {
    // mkdtemp replaces the X's in place, so path holds the real name from here on.
    if (!mkdtemp(path.data())) throw std::runtime_error("cannot make " + path);
  }
  ~TempFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    fs::remove_all(path, ignored);
  }

  std::string path = fs::temp_directory_path() / "zumbrel-test-XXXXXX";
};

}  // namespace

const std::string& TempDir() {
  static const TempFolder folder;
  return folder.path;
}

std::string WriteFile(const std::string& path, const std::string& text) {
  const fs::path whole = fs::path(TempDir()) / path;
  fs::create_directories(whole.parent_path());
  // The temporary stream closes at the end of the statement, so the text can be read when this
  // returns.
  std::ofstream(whole, std::ios::binary) << text;
  return whole;
}

void EngineTest::SetUp() {
  static bool hasRun = false;
  ASSERT_FALSE(std::exchange(hasRun, true)) << "Each of these tests needs a process of its own: run them with ctest.";

  const fs::path build = fs::read_symlink("/proc/self/exe").parent_path();
  fs::create_directories(TempDir() + "/content");
  platform::EngineOptions options{.dataDir = TempDir() + "/data",
                                  .contentDirs = {TempDir() + "/content", build / "content", build / "baked"},
                                  .language = "English",
                                  .isSimulated = true,
                                  .seed = 1,
                                  .now = 1'800'000'000};
  platform::TypeTable& types = platform::TypeTable::Instance();
  platform::AddPlatformTypes(types);
  Configure(options, types);
  engine = std::make_unique<platform::Engine>(options);
}

void EngineTest::TearDown() {
  // The engine goes first, so that errors logged while it shuts down are counted too.
  engine.reset();
  EXPECT_EQ(platform::log::errorCount(), expectedErrors_) << "errors in the log";
}

void EngineTest::Step(int frames) {
  for (int frame = 0; frame < frames; ++frame) engine->RunFrame(kFrameSeconds);
}

// Half a second is 30 frames. Rounding matters, as a quotient just below 30 would be cut to 29.
void EngineTest::StepSeconds(float seconds) { Step(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

bool EngineTest::StepUntil(platform::FunctionRef<bool()> condition, int maxFrames) {
  // The condition is tested before each frame, so one that holds already costs none, and once more
  // after the last.
  for (int frame = 0; frame < maxFrames && !condition(); ++frame) Step();
  return condition();
}

void EngineTest::WriteContent(const std::string& path, const std::string& text) { WriteFile("content/" + path, text); }

platform::Ref<platform::SceneObject> EngineTest::Spawn(const std::string& yaml) {
  // A new number for each call keeps one template from overwriting another.
  const std::string name = "Spawned" + std::to_string(++spawned_);
  WriteContent("templates/" + name + ".yaml", yaml);
  return platform::Instantiate(platform::Template::Load(name));
}

}  // namespace test
