/*
 * Checks what reaches the disk and what is read back: preferences, start-up settings, the data
 * folder and the device id. The preference tests go round a cycle of set, save and load, often
 * putting a hand-written or damaged file in place between the steps, and then compare both the
 * values and the raw text. The start tests change environment variables or files first and call
 * the application afterwards, because that is when it looks at them. Failures are expected to name
 * the path, key or word that caused them.
 */
#include <fmt/core.h>
#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/errors.h"
#include "platform/base/log.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "platform/system/preferences.h"
#include "platform/system/settings.h"
#include "tests/support/engine_test.h"

namespace platform {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// While it lives, a write fails after a file's first bytes.
class FullDisk {
 public:
  FullDisk() {
    // Writing past the size limit raises this signal, which by default ends the process. Once it
    // is ignored, the write call returns an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    // Only the soft limit drops to 4 bytes. The hard limit stays, since an ordinary process that
    // lowered it could not raise it again in the destructor.
    const rlimit limit{4, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

 private:
  rlimit before_{};
};

unsigned Permissions(const std::string& path) {
  return static_cast<unsigned>(std::filesystem::status(path).permissions());
}

using Preferences = test::EngineTest;

TEST_F(Preferences, KeepTheirValuesAndTypesInAPrivateFile) {
  preferences::SetString("user", "<a b=\"я\"/>\n");
  preferences::SetInt("count", -3);
  preferences::SetFloat("volume", 1);
  preferences::SetFloat("third", 1.0f / 3);
  preferences::SetInt("gone", 1);
  preferences::Delete("gone");
  ASSERT_TRUE(preferences::Save());
  // This change is never saved, so loading must bring back -3.
  preferences::SetInt("count", 8);

  preferences::Load();
  EXPECT_EQ(preferences::GetString("user"), "<a b=\"я\"/>\n");
  EXPECT_EQ(preferences::GetInt("count"), -3);
  EXPECT_EQ(preferences::GetFloat("volume"), 1);
  // Exact equality: the file has to hold enough digits to restore the same float.
  EXPECT_EQ(preferences::GetFloat("third"), 1.0f / 3);
  // The volume was stored as a float, and although its value is whole it does not read as an int,
  // so the fallback is returned.
  EXPECT_EQ(preferences::GetInt("volume", 7), 7);
  EXPECT_FALSE(preferences::Has("gone"));
  EXPECT_EQ(Permissions(preferences::path()), 0600U);
  EXPECT_EQ(Permissions(application::dataDir()), 0700U);
}

TEST_F(Preferences, AreWrittenAtPauseAndQuitButOnlyAfterAChange) {
  preferences::SetInt("step", 1);
  engine->SetPaused(true);
  // With the file removed, its absence further down proves that saving an unchanged value wrote
  // nothing, even though Save reports success.
  ASSERT_TRUE(std::filesystem::remove(preferences::path()));

  preferences::SetInt("step", 1);
  EXPECT_TRUE(preferences::Save());
  EXPECT_FALSE(files::Exists(preferences::path()));

  // The value changes while the engine is quitting, so the final write has to come after the quit
  // hooks have run.
  hooks::quit.Add(Callback<>::Unowned([] { preferences::SetInt("step", 2); }));
  engine->Quit();
  preferences::Load();
  EXPECT_EQ(preferences::GetInt("step"), 2);
}

TEST_F(Preferences, EachUnreadableFileIsKeptUnderANameOfItsOwn) {
  const std::pair<std::string, std::string> cases[] = {
      {R"({"a":1,"b)", ".unreadable"},
      {"", ".unreadable-2"},
      {R"([{"a":1}])", ".unreadable-3"},
      // Each run of digits must be one whole number, even one too large to read.
      {R"({"a":1,"b":1.5.3})", ".unreadable-4"},
      {R"({"a":1,"b":1e400e1})", ".unreadable-5"}};
  for (const auto& [text, suffix] : cases) {
    // Each round replaces the good file saved by the round before. Loading must set the bad text
    // aside under the next free suffix and take no value from it, not even an "a" that stands
    // before the damage.
    files::Replace(preferences::path(), text);
    preferences::Load();
    EXPECT_FALSE(preferences::Has("a"));
    preferences::SetInt("a", 2);
    EXPECT_TRUE(preferences::Save());
  }
  // The copies are compared after the last round, so one that overwrote an earlier copy would be
  // noticed.
  for (const auto& [text, suffix] : cases) EXPECT_EQ(files::TryRead(preferences::path() + suffix), text);
}

// One value that the game cannot use costs no other: it counts as missing and is named once. A value that the game
// does not read is written back as the file spelled it, whatever its kind.
TEST_F(Preferences, EachValueIsReadOnItsOwn) {
  // Static, so that a listener without captures can reach it and it outlives the test body.
  static std::vector<std::string> warnings;
  log::AddListener([](const log::Message& message) {
    if (message.level == log::Level::Warning) warnings.push_back(message.text);
  });
  const std::string deep = std::string(70, '[') + std::string(70, ']');
  // Several of these would change if they passed through a number type: 9007199254740993 is 2^53 +
  // 1, which a double cannot hold, and 1E400 is beyond its range. They survive only if the
  // spelling itself is kept.
  const std::pair<std::string, std::string> members[] = {
      {"big", "9007199254740993"},
      {"huge", "-18446744073709551617"},
      {"far", "1E400"},
      {"tiny", "-1e308"},
      {"least", "5e-324"},
      {"tree", R"({"a": [1, {"b": null}], "a": true, "c": 0.10})"},
      {"list", R"([ "x" , 2 ])"},
      {"text", R"("é\u0007\"\ud83d\ude00")"},
      {"deep", deep},
      {"flag", "false"},
      {"none", "null"},
      // Read below, as a kind that they are not.
      {"volume", "5.51e39"},
      {"count", "4294967296"},
      {"name", "7"},
      {"level", R"("x")"},
  };
  std::string file = R"({"ok":2, "loud" : 1,)";
  for (const auto& [key, spelling] : members) file += fmt::format("\n\"{}\": {},", key, spelling);
  // The comma after the last member becomes the closing brace.
  file.back() = '}';
  files::Replace(preferences::path(), file);
  preferences::Load();

  // The second pass gives the same fallbacks, and the count of four below shows that it adds no
  // warnings.
  for (int twice = 0; twice < 2; ++twice) {
    EXPECT_EQ(preferences::GetFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(preferences::GetInt("count", 7), 7);
    EXPECT_EQ(preferences::GetString("name", "n"), "n");
    EXPECT_EQ(preferences::GetInt("level", 7), 7);
    EXPECT_EQ(preferences::GetInt("ok"), 2);
    EXPECT_EQ(preferences::GetFloat("loud"), 1);
  }
  // A value of the wrong kind still counts as present, although reading it gives the fallback.
  EXPECT_TRUE(preferences::Has("volume"));
  Step();
  ASSERT_EQ(warnings.size(), 4U);
  for (const std::string key : {"volume", "count", "name", "level"}) {
    EXPECT_THAT(warnings, Contains(AllOf(HasSubstr("'" + key + "'"), HasSubstr(preferences::path()))));
  }

  preferences::SetInt("ok", 3);
  ASSERT_TRUE(preferences::Save());
  const std::string saved = files::Read(preferences::path());
  EXPECT_THAT(saved, HasSubstr(R"("ok":3)"));
  for (const auto& [key, spelling] : members) EXPECT_THAT(saved, HasSubstr(fmt::format("\"{}\":{}", key, spelling)));
  // Comparing the parsed files shows that, apart from the changed value, no member was added, lost
  // or altered.
  preferences::Values expected = preferences::Parse(file);
  expected["ok"] = 3;
  EXPECT_EQ(preferences::Parse(saved), expected);
}

TEST_F(Preferences, AFailedWriteLeavesTheOldFileIsReportedOnceAndIsTriedAgain) {
  preferences::SetInt("coins", 1);
  preferences::Save();
  const std::string before = files::Read(preferences::path());
  preferences::SetInt("coins", 2);
  {
    const FullDisk full;
    EXPECT_FALSE(preferences::Save());
    // The second failure in a row is not logged again, so a single error is expected for both.
    EXPECT_FALSE(preferences::Save());
  }
  ExpectLoggedErrors(1);
  EXPECT_EQ(files::Read(preferences::path()), before);
  // One entry in the folder means that the failed write left no partial file beside the old one.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(application::dataDir()), {}), 1);

  // No value has changed since the failure, so this succeeds in writing only because a failed save
  // leaves the change pending.
  EXPECT_TRUE(preferences::Save());
  preferences::Load();
  EXPECT_EQ(preferences::GetInt("coins"), 2);
}

using ApplicationStart = test::EngineTest;

TEST_F(ApplicationStart, ASettingCanBeOverriddenButNotInvented) {
  settings::Load({{"version", "1.10"}});
  EXPECT_EQ(application::version(), "1.10");
  EXPECT_THAT([] { settings::Load({{"verison", "2"}}); }, ThrowsMessage<StartupError>(HasSubstr("verison")));
}

TEST_F(ApplicationStart, ABadFolderOrLanguageIsNamed) {
  const std::string file = test::WriteFile("taken", "");
  // A regular file can neither serve as the data folder nor contain one, so both paths must be
  // refused by name.
  for (const std::string& folder : {file, file + "/below"}) {
    EXPECT_THAT([&] { application::Start({.dataDir = folder}); }, ThrowsMessage<StartupError>(HasSubstr(folder)));
  }
  EXPECT_THAT([] { application::Start({.language = "Elvish"}); }, ThrowsMessage<StartupError>(HasSubstr("Elvish")));
}

TEST_F(ApplicationStart, TheDefaultsComeFromTheEnvironment) {
  setenv("HOME", test::TempDir().c_str(), 1);
  // A relative path in this variable is ignored, and the folder under HOME is used instead.
  setenv("XDG_DATA_HOME", "relative", 1);
  application::Start({});
  EXPECT_EQ(application::dataDir(), test::TempDir() + "/.local/share/zumbrel");
  setenv("XDG_DATA_HOME", test::TempDir().c_str(), 1);
  application::Start({});
  EXPECT_EQ(application::dataDir(), test::TempDir() + "/zumbrel");

  // The region decides the Chinese script, and a three-letter code must not be cut to two: "fil"
  // is not "fi", Finnish.
  const std::pair<const char*, SystemLanguage> locales[] = {{"de_AT.UTF-8", SystemLanguage::German},
                                                            {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional},
                                                            {"sr@latin", SystemLanguage::SerboCroatian},
                                                            {"C.UTF-8", SystemLanguage::English},
                                                            {"fil_PH", SystemLanguage::Unknown}};
  for (const auto& [locale, language] : locales) {
    setenv("LC_ALL", locale, 1);
    application::Start({});
    EXPECT_EQ(application::systemLanguage(), language) << locale;
  }
  // The misspelt name and the bare number are accepted as the same language.
  for (const char* name : {"Hungarian", "Hugarian", "18"}) EXPECT_EQ(ParseLanguage(name), SystemLanguage::Hungarian);
}

TEST_F(ApplicationStart, AStoredDeviceIdIsKept) {
  const std::string id(32, 'a');
  test::WriteFile("data/device-id", id);
  EXPECT_EQ(application::deviceId(), id);
}

TEST_F(ApplicationStart, ADamagedDeviceIdIsMadeAfreshAndNamed) {
  static std::vector<std::string> warnings;
  log::AddListener([](const log::Message& message) {
    if (message.level == log::Level::Warning) warnings.push_back(message.text);
  });
  const std::string path = test::WriteFile("data/device-id", "a damaged id\n");
  EXPECT_EQ(application::deviceId().size(), 32U);
  // The new id replaces the damaged text, and asking again returns the stored one.
  EXPECT_EQ(files::Read(path), application::deviceId());
  Step();
  EXPECT_THAT(warnings, ElementsAre(HasSubstr(path)));
}

}  // namespace
}  // namespace platform
