/*
 * Checks how a language is chosen and how its texts are looked up, in two separate systems.
 * Localization reads JSON tables and keeps its language in GameSettings, while
 * LocalizationAssistant reads XML phrases and keeps its choice in the preferences. The tests write
 * lists, tables and stored choices first and only then ask for a language or a text. The fixture's
 * device speaks French, so the result depends on that, on what is offered and on what is stored.
 * In both systems a key without a text gives the key itself.
 */
#include "framework/ui/localization/localization.h"

#include <optional>

#include "framework/runtime/ui_refresh.h"
#include "framework/ui/localization/localization_assistant.h"
#include "platform/base/enums.h"
#include "platform/base/log.h"
#include "platform/content/resources.h"
#include "platform/system/preferences.h"
#include "tests/framework/framework_test.h"

namespace Ondrix::Localizations {
namespace {

using Serialization::GameSettings;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using enum SystemLanguage;

class LocalizationTest : public test::FrameworkTest {
 protected:
  void Configure(EngineOptions& options, TypeTable& types) override {
    FrameworkTest::Configure(options, types);
    options.language = "French";
  }

  static void StoreLanguage(Language language) {
    GameSettings::Load().GetModule<LocalizationSettings>()->language = language;
  }
};

TEST_F(LocalizationTest, TheListSkipsWhatIsNoLanguageWithAWarning) {
  // Static storage lets the listener, which captures nothing, reach the list, and keeps the list
  // alive for as long as the listener may be called.
  static std::vector<std::string> warnings;
  log::AddListener([](const log::Message& message) {
    if (message.level == log::Level::Warning) warnings.push_back(message.text);
  });
  // Names are trimmed but must match in case, so `french` is refused, while the empty entry is
  // dropped without a warning. A list that leaves nothing gives English. `Hungarian` is read as
  // the value spelled `Hugarian`, which is also the name of its table's file.
  const std::tuple<std::string, std::vector<Language>, std::vector<std::string>> cases[] = {
      {"English, German,,Klingon, french,Hungarian\n", {English, German, Hugarian}, {"'Klingon'", "'french'"}},
      {"Klingon", {English}, {"'Klingon'"}},
      {"", {English}, {}},
  };
  for (const auto& [list, languages, refused] : cases) {
    WriteContent("Languages/list.ini", list);
    warnings.clear();
    EXPECT_EQ(LanguageContent::GetSupportedLanguages(), languages) << list;
    Step();
    ASSERT_EQ(warnings.size(), refused.size()) << list;
    for (std::size_t i = 0; i < refused.size(); ++i) {
      EXPECT_THAT(warnings[i],
                  testing::AllOf(testing::HasSubstr("Languages/list.ini"), testing::HasSubstr(refused[i])));
    }
  }

  // A table that holds no texts is said once, when it is read.
  WriteContent("Languages/German.json", R"({ "type":"Ondrix.Localizations.LanguageContent", "contents":{ "a":"b" } })");
  warnings.clear();
  // The texts stand under `contents` instead of `content`, so none are read; the load still gives
  // a table, which answers with the key.
  EXPECT_EQ(LanguageContent::Load(German, false)->Item("a"), "a");
  Step();
  EXPECT_THAT(warnings, ElementsAre(testing::HasSubstr("Languages/German.json holds no texts")));
}

TEST_F(LocalizationTest, StartsInTheDevicesLanguageAndRefreshesLabelsAtEveryChange) {
  WriteContent("Languages/list.ini", "English,French,Hungarian");
  WriteContent("Languages/French.json", R"({ "content":{ "play":"Jouer", "stray" } })");
  WriteContent("Languages/Hugarian.json", R"({ "content":{ "play":"Játék" } })");
  std::vector<std::string> shown;
  UI::UIRefresh label([&] { shown.push_back(Localization::content().Item("play")); });
  UI::AddRefresh(&label);

  EXPECT_EQ(Localization::content().Item("quit"), "quit");
  const LanguageContent::Texts pairs(Localization::content().begin(), Localization::content().end());
  // The entry `stray` has no value and is skipped, without costing the table its other texts.
  EXPECT_THAT(pairs, ElementsAre(Pair("play", "Jouer")));
  // Taking the device's language counts as a choice, so the settings have something to save.
  EXPECT_TRUE(GameSettings::Load().isDirty());

  std::vector<Language> announced;
  Localization::OnChangeLanaguge.Add(&label, [&](Language language) { announced.push_back(language); });
  Localization::LearnLanguage(Hungarian);
  Localization::LearnLanguage(Thai);
  // The label has run once before the first change and once for each change. Thai has no table, so
  // `play` shows as its key and not as the text of the language before it.
  EXPECT_THAT(shown, ElementsAre("Jouer", "Játék", "play"));
  EXPECT_THAT(announced, ElementsAre(Hungarian, Thai));
  EXPECT_FALSE(LanguageContent::Load(Thai, false));
}

TEST_F(LocalizationTest, AStoredLanguageComesBeforeTheDevices) {
  WriteContent("Languages/list.ini", "English,French,German");
  test::WriteFile("data/GameSettings.ks",
                  "{modules:{{type:Ondrix.Localizations.LocalizationSettings, language:15}}, dictionary:{}}");
  EXPECT_EQ(Localization::language(), German);
  // The number 15 is German, which wins over the device's French. Reading a stored language
  // changes nothing, so there is nothing to save.
  EXPECT_FALSE(GameSettings::Load().isDirty());
}

TEST_F(LocalizationTest, AStoredLanguageThatIsNotListedGivesEnglish) {
  WriteContent("Languages/list.ini", "French,English");
  StoreLanguage(static_cast<Language>(1000));
  // The fallback is English although French is listed first and is the device's language: once
  // something is stored, the device is no longer asked.
  EXPECT_EQ(Localization::language(), English);
}

TEST_F(LocalizationTest, WithoutEnglishTheFirstListedIsTheDefault) {
  WriteContent("Languages/list.ini", "German,French");
  StoreLanguage(Korean);
  EXPECT_EQ(Localization::language(), German);
}

TEST_F(LocalizationTest, TheGamesTablesChooseAnOfferedLanguageAndRememberIt) {
  // With nothing stored, the device's French is taken if it is offered, then English, then the
  // first in the list; an empty list still gives English. Switching off the system language takes
  // `default_language` instead. A stored name that is no language leads to English even where
  // French is offered.
  const struct {
    std::optional<preferences::Value> stored;
    std::string fields;
    Language chosen;
  } cases[] = {
      {{}, "languages: [English, French]", French},
      {{}, "languages: [French, Thai], use_system_language_by_default: false, default_language: Thai", Thai},
      {{}, "languages: [German, English]", English},
      {{}, "languages: [German, Thai]", German},
      {{}, "languages: []", English},
      {"German", "languages: [English, French, German]", German},
      {"Klingon", "languages: [French, English]", English},
      // Not a text, so as good as none.
      {22, "languages: [English, French]", French},
  };
  for (const auto& [stored, fields, chosen] : cases) {
    // Each round stores its choice, which would otherwise decide the next one.
    preferences::Delete("Language");
    if (stored) preferences::Set("Language", *stored);
    Spawn("LocalizationAssistant: {" + fields + "}");
    EXPECT_EQ(LocalizationAssistant::Instance()->current_language, chosen) << fields;
    EXPECT_EQ(preferences::GetString("Language"), EnumName(chosen));
  }
}

TEST_F(LocalizationTest, PhrasesHoldLineBreaksQuotesAndTagsAndBadOnesAreSkipped) {
  // The attributes `a` and `b` serve as well as `key` and `text`, and the later phrase with the
  // same key replaces the earlier one.
  WriteContent("Languages/French.xml", R"(<?xml version="1.0"?>
    <!-- Une note -->
    <phrases>
      <phrase key="twice" text="old"/>
      <phrase a="twice" b="new"/>
      <phrase key="rich" text="&lt;b>L'&quot;été&quot;&lt;/b>&#10;&amp; plus"/>
      <phrase key="half"/>
      <note key="other" text="no phrase"/>
    </phrases>)");
  Spawn("LocalizationAssistant: {languages: [French]}");
  const Ref<LocalizationAssistant> texts = LocalizationAssistant::Instance();
  EXPECT_EQ(texts->Item("twice"), "new");
  EXPECT_EQ(texts->Item("rich"), "<b>L'\"été\"</b>\n& plus");
  EXPECT_EQ(texts->Item("half"), "half");
  EXPECT_EQ(texts->Item("other"), "other");

  texts->LearnLanguage(Thai);
  // A language without a file empties the table, so no French text is left behind.
  EXPECT_EQ(texts->Item("twice"), "twice");

  WriteContent("Languages/Thai.xml", "<phrases><phrase");
  // The broken file costs one logged error, announced here before the load, and yields no phrases
  // instead of throwing.
  ExpectLoggedErrors(1);
  EXPECT_THAT(LocalizationAssistant::Load(Thai), IsEmpty());
}

TEST_F(LocalizationTest, EveryShippedTableHasTheEnglishKeys) {
  const auto keysOf = [](Language language) {
    std::vector<std::string> keys;
    for (const auto& phrase : LocalizationAssistant::Load(language)) keys.push_back(phrase.first);
    return keys;
  };
  // Without this, tables that all failed to load would compare as equal.
  ASSERT_FALSE(keysOf(English).empty());
  for (const std::string& name : resources::List("Languages", ".xml")) {
    // The keys are compared as sequences, so a missing, an extra or a misspelled one fails. A file
    // whose name is no language fails too, since `value()` throws.
    EXPECT_EQ(keysOf(ParseLanguage(name).value()), keysOf(English)) << name;
  }
}

}  // namespace
}  // namespace Ondrix::Localizations
