#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <thread>

#include "platform/system/files.h"
#include "tests/play/game_play_test.h"
#include "tests/support/engine_test.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

constexpr int kDiamond = 200;
// What the smallest pack pays.
constexpr int kPack = 250;

namespace files = platform::files;
using driver::Json;

class SavingTest : public test::GamePlayTest {
 protected:
  std::string DataDir() const { return test::TempDir() + "/data"; }

  void LaunchToMenu(const std::vector<std::string>& wrapper = {}) {
    LaunchChild({"--set", "firstScene=Game"}, wrapper);
    AwaitPage("Menu");
  }
  void Kill() {
    child->Signal(SIGKILL);
    child->Wait();
    child.reset();
  }

  // A purchase, then a switched option: each saves the profile, the settings, or both. By real taps, as one batch.
  std::vector<std::string> SavingCommands() {
    Tap("#OpenShop");
    AwaitPage("Shop");
    StepSeconds(0.5f);
    std::string click;
    const Json items = Do("ui")["items"];
    for (const Json& item : items) {
      if (item["name"] != "Purchase" || item["pressable"] != true || !click.empty()) continue;
      const std::vector<float> rect = item["rect"];
      click = fmt::format("click {:.0f} {:.0f}", rect[0] + rect[2] / 2, rect[1] + rect[3] / 2);
    }
    PressKey("Escape");
    AwaitPage("Menu");
    return {"tap #OpenShop",     "step 30",   "" + click,         "step 2",  "tap #StoreConfirm",    "step 3",
            "key Escape",        "step 60",   "tap #OpenOptions", "step 60", "tap #VibrationSwitch", "tap #MusicSwitch",
            "tap #NextLanguage", "tap #Back", "step 30"};
  }
  // Each purchase that the store began pays once.
  testing::AssertionResult EachPurchasePaysOnce() {
    StepSeconds(0.5f);
    const std::optional<std::string> ledger = files::TryRead(DataDir() + "/StoreTransactions.json");
    const int purchases = ledger ? Json::parse(*ledger)["next"].get<int>() - 1 : 0;
    if (Count(kDiamond) == kPack * purchases) return testing::AssertionSuccess();
    return testing::AssertionFailure() << Count(kDiamond) << " diamonds for " << purchases << " purchases";
  }

  // The names of the data folder's files, and what each holds.
  std::map<std::string, std::string> Files() const {
    std::map<std::string, std::string> result;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DataDir())) {
      if (entry.is_regular_file())
        result[std::filesystem::relative(entry.path(), DataDir())] = files::Read(entry.path());
    }
    return result;
  }
  // Those that a write left half done, or that a start could not read.
  std::vector<std::string> Leftovers() const {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : Files()) {
      if (name.find(".new-") != std::string::npos || name.find(".unreadable") != std::string::npos) {
        names.push_back(name);
      }
    }
    return names;
  }
};

int KillRounds() {
  const char* rounds = std::getenv("ZUMBREL_KILL_ROUNDS");
  return rounds ? std::atoi(rounds) : 12;
}

// ZUMBREL_KILL_ROUNDS=500 gives the long form.
TEST_F(SavingTest, AKillWhileSavingLeavesTheOldOrTheNewProfileAndSettings) {
  // The first visit, played to the end, says how long the commands take, and so when to kill on the others.
  LaunchToMenu();
  const std::vector<std::string> commands = SavingCommands();
  const auto start = std::chrono::steady_clock::now();
  for (const std::string& command : commands) Do(command);
  const auto span = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  ASSERT_TRUE(EachPurchasePaysOnce());
  Quit();

  std::mt19937 random(9);
  int unchanged = 0;
  LaunchToMenu();
  for (int round = 0; round < KillRounds(); ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    const std::map<std::string, std::string> before = Files();
    for (const std::string& command : commands) child->WriteLine(command);
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<>(0, span.count())(random)));
    Kill();

    LaunchToMenu();
    // An unreadable profile or preference is logged or kept aside, and the settings are set aside at their next save.
    EXPECT_EQ(Do("step 0")["errors"], 0) << child->errors();
    EXPECT_THAT(Leftovers(), IsEmpty());
    // The profile's diamonds and the settings' list of granted purchases agree.
    EXPECT_TRUE(EachPurchasePaysOnce());
    if (Files() == before) ++unchanged;
  }
  Quit();
  EXPECT_THAT(Leftovers(), IsEmpty());
  std::fprintf(stderr, "%d kills, %d of them before anything was saved\n", KillRounds(), unchanged);
}

}  // namespace
