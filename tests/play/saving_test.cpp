#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <span>
#include <sstream>
#include <thread>

#include "platform/system/files.h"
#include "tests/play/game_play_test.h"
#include "tests/support/child_process.h"
#include "tests/support/engine_test.h"

namespace {

using testing::Contains;
using testing::Each;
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

TEST_F(SavingTest, APurchaseThatTheStoreReportsAgainAfterACrashPaysOnce) {
  LaunchToMenu();
  const std::vector<std::string> commands = SavingCommands();
  const std::optional<std::string> settings = files::TryRead(DataDir() + "/GameSettings.ks");
  for (const std::string& command : std::span(commands).first(6)) Do(command);
  StepSeconds(0.5f);
  ASSERT_EQ(Count(kDiamond), kPack);
  Kill();

  // As if the crash came right after the profile's save: neither the settings nor the store know of the grant.
  if (settings) files::Replace(DataDir() + "/GameSettings.ks", *settings);
  Json ledger = Json::parse(files::Read(DataDir() + "/StoreTransactions.json"));
  ASSERT_EQ(ledger["next"], 2);
  ledger["open"] =
      Json::array({{{"id", fmt::format("local-{}-1", ledger["series"].get<std::string>())}, {"product", "dia_01"}}});
  files::Replace(DataDir() + "/StoreTransactions.json", ledger.dump());

  LaunchToMenu();
  EXPECT_TRUE(EachPurchasePaysOnce());
  EXPECT_EQ(Json::parse(files::Read(DataDir() + "/StoreTransactions.json"))["open"], Json::array());
}

TEST_F(SavingTest, ASignalSavesLikeAQuit) {
  const auto visit = [&](const std::string& folder, bool isSignalled) {
    LaunchChild({"--set", "firstScene=Game", "--seed", "3", "--data-dir", folder});
    AwaitPage("Menu");
    Tap("#OpenOptions");
    AwaitPage("Options");
    // Kept until the game pauses or quits.
    Tap("#MusicSwitch");
    Tap("#NextLanguage");
    if (isSignalled) {
      child->Signal(SIGTERM);
      EXPECT_EQ(child->Wait(), 0) << child->errors();
      child.reset();
    } else {
      Quit();
    }
    return files::Read(folder + "/preferences.json");
  };
  const std::string quit = visit(test::TempDir() + "/quit", false);
  EXPECT_EQ(visit(test::TempDir() + "/signal", true), quit);
  EXPECT_THAT(quit, HasSubstr("Music Volume"));
}

// Values of every kind that the game does not read, beside a profile: the game reads the profile, asks for no consent
// again, and writes each of them back as it was.
TEST_F(SavingTest, KeysThatTheGameDoesNotReadSurviveBesideTheProfile) {
  LaunchToMenu();
  Do("give 200 77");
  Quit();
  const std::pair<const char*, const char*> unused[] = {
      {"past53", "9007199254740993"},
      {"past64", "-18446744073709551617"},
      {"least", "5e-324"},
      {"most", "-1e308"},
      {"beyond", "1e400"},
      {"tree", R"({"a": [1, 2.50, {"b": null, "c": [true, false]}], "d": {}})"},
      {"list", R"([[], [{}], "x"])"},
      {"text", R"("Zumbrel \u00e9 日本語 😀 \u0007\t\n\"\\ \u0000")"},
  };
  std::string file = files::Read(DataDir() + "/preferences.json");
  ASSERT_TRUE(file.ends_with("}\n"));
  file.resize(file.size() - 2);
  file += R"(,"confirmKey":1)";
  for (const auto& [key, spelling] : unused) file += fmt::format(R"(, "{}": {})", key, spelling);
  files::Replace(DataDir() + "/preferences.json", file + "}");

  LaunchChild();
  AwaitPage("Menu");
  EXPECT_EQ(Count(kDiamond), 77);
  Tap("#OpenOptions");
  AwaitPage("Options");
  Tap("#MusicSwitch");
  Quit();
  const std::string saved = files::Read(DataDir() + "/preferences.json");
  EXPECT_THAT(saved, HasSubstr(R"("Music Volume":0.0)"));
  for (const auto& [key, spelling] : unused) EXPECT_THAT(saved, HasSubstr(fmt::format(R"("{}":{})", key, spelling)));
  EXPECT_THAT(Leftovers(), IsEmpty());
}

// What a rewrite changes, even to the same bytes: the file, and the time of its last change.
std::map<std::string, std::string> Stamps(const std::string& folder) {
  std::map<std::string, std::string> stamps;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    struct stat status{};
    if (stat(entry.path().c_str(), &status) != 0) continue;
    stamps[std::filesystem::relative(entry.path(), folder)] =
        fmt::format("inode {} changed {}.{:09}", status.st_ino, status.st_mtim.tv_sec, status.st_mtim.tv_nsec);
  }
  return stamps;
}

TEST_F(SavingTest, AMenuLeftAloneWritesNoFile) {
  LaunchToMenu();
  StepSeconds(5);
  const std::map<std::string, std::string> before = Stamps(DataDir());
  ASSERT_THAT(before, Contains(testing::Key("preferences.json")));
  StepSeconds(120);
  EXPECT_EQ(Stamps(DataDir()), before);
}

// As root, a data folder of that kind for one launch, mounted in a namespace of the launch's own, which goes with it.
class UnwritableTest : public SavingTest {
 protected:
  void SetUp() override {
    const std::string probe = test::TempDir() + "/probe";
    std::filesystem::create_directories(probe);
    if (geteuid() != 0 ||
        test::ChildProcess(Mounted(fmt::format("mount -t tmpfs -o size=1m none {0}; mount -o remount,ro {0}", probe)))
                .Finish() != 0) {
      GTEST_SKIP() << "Needs root, unshare and mount, to mount a read-only or a full data folder for the game alone.";
    }
  }

  static std::vector<std::string> Mounted(const std::string& script) {
    return {"unshare", "--mount", "--propagation", "private", "sh", "-e", "-c", script, "sh"};
  }
  // The folder is a bind mount of itself, which may be made read-only.
  std::vector<std::string> ReadOnly() const {
    return Mounted(fmt::format(R"(mount --bind {0} {0}; mount -o remount,bind,ro {0}; exec "$@")", DataDir()));
  }
  // A small memory folder that is full, with the data folder's files, which it gives back when the game ends.
  std::vector<std::string> Full() const {
    return Mounted(fmt::format(R"(cp -a {0} {0}.copy
mount -t tmpfs -o size=1m none {0}
cp -a {0}.copy/. {0}
cat /dev/zero > {0}/filler 2>/dev/null || true
set +e; "$@"; status=$?; set -e
rm {0}/filler
rm -r {0}.copy; cp -a {0} {0}.copy
exit $status)",
                               DataDir()));
  }
  // Of the files that were there before.
  std::map<std::string, std::string> FilesAfter(const std::map<std::string, std::string>& before,
                                                const std::string& folder) const {
    std::map<std::string, std::string> after;
    for (const auto& [name, bytes] : before) after[name] = files::TryRead(folder + "/" + name).value_or("(missing)");
    return after;
  }
};

TEST_F(UnwritableTest, AFullOrReadOnlyDataFolderIsReportedOncePlayGoesOnAndTheOldFilesStayWhole) {
  LaunchToMenu();
  Quit();
  const std::map<std::string, std::string> before = Files();
  for (const bool isFull : {false, true}) {
    SCOPED_TRACE(isFull ? "full" : "read-only");
    LaunchToMenu(isFull ? Full() : ReadOnly());
    StartRun();
    StrikeSafely();
    StrikeUntilDead();
    FinishRun();
    Tap("#OpenOptions");
    AwaitPage("Options");
    Tap("#VibrationSwitch");
    Tap("#NextLanguage");
    Tap("#Back");
    AwaitPage("Menu");
    StepSeconds(5);
    StartRun();
    StrikeUntilDead();
    FinishRun();
    // Each file that could not be written, once: a warning, or an error where something is lost.
    std::map<std::string, int> reports;
    int errors = 0;
    std::istringstream log(child->errors());
    for (std::string line; std::getline(log, line);) {
      const std::size_t cannot = line.find("Cannot write ");
      if (cannot == std::string::npos) continue;
      ++reports[line.substr(cannot, line.find(':', cannot) - cannot)];
      if (!line.starts_with("warning:")) ++errors;
    }
    EXPECT_THAT(reports, Contains(testing::Key(HasSubstr("preferences.json"))));
    EXPECT_THAT(reports, Each(testing::Pair(testing::_, 1)));
    ExpectLoggedErrors(errors);
    Quit();
    EXPECT_EQ(FilesAfter(before, isFull ? DataDir() + ".copy" : DataDir()), before);
  }
}

}  // namespace
