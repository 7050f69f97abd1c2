/*
 * Drives the stored settings through a running game and compares the decrypted file with what was
 * set. A test launches or loads, takes the one settings object that GameSettings::Load returns,
 * changes it, and then steps frames, pauses, quits or saves to bring a write about. A file that
 * the load should find has to be in place before Start. SavedText undoes the encryption, so the
 * checks can be made on plain records.
 */
#include "framework/serialization/game_settings.h"

#include <filesystem>

#include "framework/runtime/vibrator.h"
#include "framework/serialization/serializator.h"
#include "platform/system/files.h"
#include "platform/system/settings.h"
#include "tests/framework/framework_test.h"

namespace Ondrix::Serialization {
namespace {

namespace fs = std::filesystem;
using namespace Utilities::CryptUtils;
using testing::HasSubstr;

// Never reports its changes.
struct QuietModule : SettingsModule {
  void Serialize(Writer& writer) const override { writer.Write("count", count); }
  void Deserialize(const Reader& reader) override { reader.Read("count", count); }

  int count = 0;
};

// Throws while it is being set up, for which GetModule has to give null instead of a module.
struct BrokenModule : QuietModule {
  void Initialize() override { throw std::runtime_error("broken"); }
};

const std::string& keyName() { return settings::Get("settingsKeyName"); }

class GameSettingsTest : public test::FrameworkTest {
 protected:
  // With no file there the result is an empty text, so an expectation of "" means that nothing has
  // been saved yet.
  static std::string SavedText() { return Decrypt(files::TryRead(GameSettings::file()).value_or(""), keyName()); }

  GameSettings& Start() {
    Launch();
    return GameSettings::Load();
  }
};

TEST_F(GameSettingsTest, AChangeIsWrittenOnceAndNothingBeforeIt) {
  GameSettings& stored = Start();
  EXPECT_EQ(Serializator::ToTextData(stored),
            R"( { "type":"Ondrix.Serialization.GameSettings", "modules":{  }, "dictionary":{  } })");
  // A pause is one of the moments at which changes are saved, and with no change it must not
  // create the file.
  engine->SetPaused(true);
  engine->SetPaused(false);
  EXPECT_FALSE(files::Exists(GameSettings::file()));

  // Set is what makes a save due. Asking for a module does not, but the new module is written
  // along with the entry, with its default values.
  stored.Set("price.noads", "$2");
  stored.GetModule<VibratorSettings>();
  Step();
  EXPECT_EQ(SavedText(), R"( { "type":"Ondrix.Serialization.GameSettings", )"
                         R"("modules":{ { "type":"Ondrix.VibratorSettings", "vibe":"1" } }, )"
                         R"("dictionary":{ "price.noads":"$2" } })");

  // With the file removed, a second write would be noticed. Five frames and the quit bring none,
  // because nothing has changed since the save.
  fs::remove(GameSettings::file());
  Step(5);
  engine->Quit();
  EXPECT_FALSE(files::Exists(GameSettings::file()));
}

TEST_F(GameSettingsTest, AStoredFileLoadsWithoutItsUnknownModules) {
  // The text holds a module of an unknown type, an empty place (the lone colon) and the key a
  // twice. The first two are dropped, and the later value of a wins, so Get gives 3 and not 1.
  files::Replace(GameSettings::file(), Encrypt(R"({modules:{{type:Gone}, :, {type:Ondrix.VibratorSettings, vibe:0}},
                                                   dictionary:{a:1, b:2, a:3}})",
                                               keyName()));
  GameSettings& stored = Start();
  EXPECT_EQ(stored.Get("a"), "3");
  EXPECT_EQ(stored.Get("c"), std::nullopt);
  EXPECT_FALSE(Vibrator::Active);

  stored.GetModule<VibratorSettings>()->SetVibeEnable(true);
  Step();
  EXPECT_THAT(SavedText(), HasSubstr(R"("modules":{ { "type":"Ondrix.VibratorSettings", "vibe":"1" } })"));
  // Dropping an unknown module does not make the file unreadable, so no copy is set aside.
  EXPECT_FALSE(files::Exists(GameSettings::file() + ".unreadable"));
}

struct UnreadableFile {
  // Becomes the end of the test's name, so it must be unique and hold only characters that a test
  // name may have.
  std::string kind;
  // Called in the test, once the settings are there.
  std::string (*text)();
  // Only a part of the warning, looked for inside it.
  std::string reason;
};

class UnreadableSettingsTest : public GameSettingsTest, public testing::WithParamInterface<UnreadableFile> {};

TEST_P(UnreadableSettingsTest, IsSetAsideAtTheFirstSaveAndNamedOnceInTheLog) {
  // Static, so that the listener reaches it without a capture.
  static std::vector<std::string> warnings;
  log::AddListener([](const log::Message& message) {
    // The launch also reads the packaged integrations, whose records are the game's and unknown here.
    if (message.level == log::Level::Warning && message.text.find("settings") != std::string::npos) {
      warnings.push_back(message.text);
    }
  });
  const std::string text = GetParam().text();
  files::Replace(GameSettings::file(), text);
  GameSettings& stored = Start();
  EXPECT_EQ(stored.Get("a"), std::nullopt);
  // Loading sets nothing aside. The copy is made by the first save, when the old text would
  // otherwise be lost.
  EXPECT_FALSE(files::Exists(GameSettings::file() + ".unreadable"));

  // Two saves are needed to tell once from every time: the second must neither overwrite the copy
  // with the first save's text nor add a numbered one.
  for (const char* value : {"first", "second"}) {
    stored.Set("b", value);
    Step();
    EXPECT_THAT(SavedText(), HasSubstr(value));
  }
  EXPECT_EQ(files::Read(GameSettings::file() + ".unreadable"), text);
  EXPECT_FALSE(files::Exists(GameSettings::file() + ".unreadable-2"));
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_THAT(warnings[0], HasSubstr("kept as " + GameSettings::file() + ".unreadable. "));
  EXPECT_THAT(warnings[0], HasSubstr(GetParam().reason));
}

// Holds a:1, so a null Get("a") shows that nothing was taken from a damaged text. Cut to 40
// characters, it ends just after the comma behind the module's type, with three braces still open.
std::string Whole() { return "{modules:{{type:Ondrix.VibratorSettings, vibe:0}}, dictionary:{a:1}}"; }

// Truncated is encrypted under the right key, so its fault shows only once it is decrypted, while
// AnotherKey is a whole text under a wrong key. Garbage passes its length, 10, because its literal
// ends in zero bytes at which a plain conversion would stop.
INSTANTIATE_TEST_SUITE_P(
    Kinds, UnreadableSettingsTest,
    testing::Values(
        UnreadableFile{"Empty", [] { return std::string(); }, "It is empty."},
        UnreadableFile{"Truncated", [] { return Encrypt(Whole().substr(0, 40), keyName()); }, "Its text is cut short"},
        UnreadableFile{"Garbage", [] { return std::string("\x89PNG\r\n\x1a\n\0\0", 10); }, "It is not Base64."},
        UnreadableFile{"AnotherKey", [] { return Encrypt(Whole(), "another key"); }, "It does not decrypt"},
        UnreadableFile{"PartOfABlock", [] { return std::string("AAECAwQFBgcICQoLDA0ODxAREhM="); },
                       "Its 20 bytes are not a whole number of cipher blocks."}),
    [](const auto& info) { return info.param.kind; });

TEST_F(GameSettingsTest, AFailedWriteIsLoggedOnceAndTriedAgainALittleLater) {
  GameSettings& stored = Start();
  // A directory under the file's name makes the write fail, and removing it clears the way again.
  fs::create_directory(GameSettings::file());
  stored.Set("a", "kept");
  // Three seconds are many frames, yet a single error is expected, so a failure is not reported
  // again in each of them.
  ExpectLoggedErrors(1);
  StepSeconds(3);

  // The way is clear now, but the next frame still writes nothing, because the retry waits for its
  // time. Two more seconds reach it, and the change has not been lost meanwhile.
  fs::remove(GameSettings::file());
  Step();
  EXPECT_FALSE(files::Exists(GameSettings::file()));
  StepSeconds(2);
  EXPECT_THAT(SavedText(), HasSubstr("kept"));
}

TEST_F(GameSettingsTest, PauseAndQuitWriteAChangeThatWasNotReported) {
  const auto module = Start().GetModule<QuietModule>();
  module->count = 1;
  // Neither adding the module nor setting its field marks the settings as changed, so a frame
  // writes nothing. The pause and the quit below find the difference by themselves.
  Step();
  EXPECT_EQ(SavedText(), "");
  engine->SetPaused(true);
  EXPECT_THAT(SavedText(), HasSubstr(R"("count":"1")"));
  module->count = 2;
  engine->Quit();
  EXPECT_THAT(SavedText(), HasSubstr(R"("count":"2")"));
}

TEST_F(GameSettingsTest, TheFirstLoadDecidesTheKeyAndModulesAreMadeOnce) {
  GameSettings& stored = GameSettings::Load();
  // A later load returns the same object whatever key it is given.
  EXPECT_EQ(&GameSettings::Load("a key"), &stored);

  EXPECT_EQ(stored.GetModule<BrokenModule>(), nullptr);
  const auto module = stored.GetModule<QuietModule>();
  EXPECT_EQ(stored.GetModule<QuietModule>(), module);
  // Clear drops the modules, so the next request makes a new one. Neither step marks the settings
  // as changed.
  stored.Clear();
  EXPECT_NE(stored.GetModule<QuietModule>(), module);
  EXPECT_FALSE(stored.isDirty());

  // A value under an empty key cannot be got back, though it is still written. The first load here
  // had no key, so the file is searched as it stands, without decrypting.
  stored.Set("", "unnamed");
  EXPECT_EQ(stored.Get(""), std::nullopt);
  stored.Save();
  EXPECT_THAT(files::Read(GameSettings::file()), HasSubstr("unnamed"));
}

}  // namespace
}  // namespace Ondrix::Serialization
