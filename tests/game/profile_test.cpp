/*
 * Follows the player's profile between its three forms: the live object, the JSON text exchanged
 * with the cloud and the XML text kept in the preferences. Much of it deals with damaged input: a
 * bad cloud text is refused as a whole, while a bad stored profile loses only what cannot be read
 * and is kept beside the new one. The rest covers the moments of saving and the small widgets that
 * live on profile values, such as exchanges, hints, the language and vibration. Tests that look at
 * the device reload the preferences first, so that they see what was really stored.
 */
#include <climits>

#include "framework/ui/localization/localization_assistant.h"
#include "framework/ui/pages/ui_assistant.h"
#include "game/gameplay/modes/level_type.h"
#include "game/meta/labels/language_selector.h"
#include "game/meta/profile/current_user.h"
#include "game/meta/profile/item_counter.h"
#include "game/meta/profile/user_utils.h"
#include "game/meta/vibration.h"
#include "platform/data/strings.h"
#include "platform/system/journal.h"
#include "platform/system/preferences.h"
#include "platform/text/text.h"
#include "platform/ui/widgets/toggle.h"
#include "tests/game/game_test.h"
#include "tests/support/xml_characters.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// Holds the awkward cases on purpose: characters that XML must escape, a score beyond 32 bits, a
// negative count, the item number 777, whitespace at the edges and inside a value, and an empty
// value. It is compared as exact text after the round trip, so the order of the fields and the
// spelling of the escapes count too.
constexpr const char* kCloudText =
    R"({"name":"<\"\u00e9&>","device":"abc","lastlevelIndex":1,"playCount":2,"score":5000000000,)"
    R"("inventory":{"200":-3,"0":10,"777":4},"myinventory":{"curMode":"0","lines":" a\n\tb ","empty":""}})";

class ProfileTest : public test::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Spawn("ProfileAssistant: {firstStartInventory: [{type: coinA, initialCount: 100}]}");
  }

  static CurrentUser& user() { return *CurrentUser::Instance(); }
  // Reads the count from the stored profile and not from the live one. A result of -1 means that
  // the item has no entry there, which a count of 0 would not tell.
  static int SavedCount(ItemID id) {
    preferences::Load();
    const auto saved = UserUtils::ReadProfileFromDevice();
    return saved->inventory.contains(id) ? saved->inventory.at(id) : -1;
  }
};

TEST_F(ProfileTest, ReadingWhatIsMissingStoresItsDefault) {
  EXPECT_EQ(user().Item(ItemID::coinA), 100);
  EXPECT_EQ(user().Item(ItemID::Diamond), 0);
  EXPECT_EQ(user().GetIntValue("number"), 0);
  EXPECT_EQ(user().Item("text"), "");
  user().AddLongValue("sum", 5);
  user().AddLongValue("sum", 7);
  // The first reads left entries behind, in the order of reading: 100 from the first start
  // inventory, 0 for an item it does not name, "0" and an empty text. The sum is 5 + 7.
  EXPECT_THAT(UserUtils::GetGameData(),
              HasSubstr(R"("inventory":{"0":100,"200":0},"myinventory":{"number":"0","text":"","sum":"12"})"));

  user().AddItem(ItemID::coinA, INT_MAX);
  // 100 more than INT_MAX would overflow, so the count stops at the largest value.
  EXPECT_EQ(user().Item(ItemID::coinA), INT_MAX);
}

TEST_F(ProfileTest, SurvivesTheWayFromTheCloudToTheDeviceAndBack) {
  ASSERT_TRUE(UserUtils::SetGameData(kCloudText));
  preferences::Load();
  // On the device the profile is XML, and item 777 is carried along by its number.
  EXPECT_THAT(preferences::GetString("currentUser"), HasSubstr(R"(<item item="777" count="4")"));
  // XML readers turn a bare tab or line break in an attribute into a space, so these come back
  // unchanged only if they were written as escapes.
  EXPECT_EQ(UserUtils::ReadProfileFromDevice()->SerializeJSON(), kCloudText);
}

TEST_F(ProfileTest, ACloudTextThatIsNoProfileChangesNothing) {
  const std::string before = UserUtils::GetGameData();
  // Each pair replaces one place in the good text: another kind of document, a missing brace, a
  // fraction, a missing inventory, an item that is no number, and a number where a text belongs.
  const std::pair<const char*, const char*> damages[] = {
      {kCloudText, "[]"},         {"}}", "}"},      {"5000000000", "12.5"},
      {"\"inventory", "\"other"}, {"777", "sword"}, {R"("curMode":"0")", R"("curMode":0)"},
  };
  for (const auto& [from, to] : damages) {
    EXPECT_FALSE(UserUtils::SetGameData(strings::Replace(kCloudText, from, to))) << to;
    // A refusal must come before anything is taken over, or the fields read up to the damage would
    // already have changed.
    EXPECT_EQ(UserUtils::GetGameData(), before);
  }
  EXPECT_FALSE(preferences::Has("currentUser"));

  // A count that is too large is not refused. 4294967297 is 2 to the power of 32 plus 1, and its
  // lower 32 bits leave 1.
  ASSERT_TRUE(UserUtils::SetGameData(strings::Replace(kCloudText, ":10,", ":4294967297,")));
  EXPECT_EQ(user().Item(ItemID::coinA), 1);
}

TEST_F(ProfileTest, ACloudTextWithWhatXmlCannotHoldIsLoadedAndStoredAsXmlThatReadsBack) {
  // A lone surrogate, control characters, a noncharacter and a key that differs from another only by one of them.
  const std::string text =
      R"({"name":"Bo\u0007b\u0000z\uffff \u3042\ud83d\ude00","device":"\ud800|\udc00|\\ud800","lastlevelIndex":1,)"
      R"("playCount":2,"score":3,"inventory":{"0":10},"myinventory":{"curMode":"1","curMode\u001f":"9","v":"1\u00002"}})";
  ASSERT_TRUE(UserUtils::SetGameData(text));
  // The live profile keeps the characters as they came. The length of 6 is given because the text
  // has a null character in the middle.
  EXPECT_EQ(user().name, std::string("Bo\ab\0z", 6) + "\uFFFF \u3042\U0001F600");

  preferences::Load();
  const std::string stored = preferences::GetString("currentUser");
  EXPECT_EQ(test::FirstNonXmlCharacter(stored), std::nullopt) << stored;
  const auto read = UserUtils::ReadProfileFromDevice();
  // Each character that XML cannot hold became U+FFFD in the stored form, while the proper
  // surrogate pair came through as one character.
  EXPECT_EQ(read->name, "Bo\uFFFDb\uFFFDz\uFFFD \u3042\U0001F600");
  // The last part is a backslash followed by plain letters, not an escape, so it stays as it is.
  EXPECT_EQ(read->hardwareID, "\uFFFD|\uFFFD|\\ud800");
  // Replacing the character instead of dropping it keeps the two keys apart. Dropped, both would
  // be "curMode" and one value would be lost.
  EXPECT_THAT(read->myInventory, ElementsAre(Pair("curMode", "1"), Pair("curMode\uFFFD", "9"), Pair("v", "1\uFFFD2")));
  EXPECT_EQ(read->Item(ItemID::coinA), 10);
}

// Kept as it was, of whatever kind: a profile that is not even a text too.
TEST_F(ProfileTest, EveryUnreadableProfileIsKeptAndLogged) {
  // The number in the name rises because the earlier copies are still there and must not be
  // overwritten. The last value holds 9007199254740993, which a double cannot represent, so it
  // compares equal only if its spelling was kept.
  const std::pair<preferences::Value, const char*> cases[] = {
      {"<user", "currentUser.unreadable"},
      {R"(<user><inventory><item item="0" count="7"/></inventory></user>)", "currentUser.unreadable2"},
      {R"(<user name="a"><myinventory/></user>)", "currentUser.unreadable3"},
      {12345, "currentUser.unreadable4"},
      {preferences::Spelling{R"({"name": [9007199254740993, "\u00e9"]})"}, "currentUser.unreadable5"},
  };
  for (const auto& [value, keptUnder] : cases) {
    preferences::Set("currentUser", value);
    // Announced before the reading, which logs one error for each damaged profile.
    ExpectLoggedErrors(1);
    const auto fresh = UserUtils::ReadProfileFromDevice();
    EXPECT_THAT(fresh->inventory, IsEmpty());
    // Saving the fresh profile must not touch the copies put aside.
    fresh->Save();
  }
  // Checked after the last round and a reload, so that a later case cannot have replaced an
  // earlier copy unnoticed.
  preferences::Load();
  for (const auto& [value, keptUnder] : cases) {
    ASSERT_TRUE(preferences::Find(keptUnder)) << keptUnder;
    EXPECT_EQ(*preferences::Find(keptUnder), value) << keptUnder;
  }
}

TEST_F(ProfileTest, AStoredValueThatCannotBeUsedCostsOnlyItselfAndIsNamedOnce) {
  // Static, because the listener captures nothing and can reach only variables of static storage.
  static std::vector<std::string> warnings;
  log::AddListener([](const log::Message& message) {
    if (message.level == log::Level::Warning) warnings.push_back(message.text);
  });
  const std::string stored = R"(
<user device="d" name="Ann" lastlevelIndex="1" playCount="7x" score="12">
  <inventory>
    <item item="200" count="500" /> <item item="0" count="1,5" /> <item item="x" count="3" /> <item count="4" />
  </inventory>
  <myinventory><item item="curMode" count="2" /> <item count="3" /> <item item="lost" /></myinventory>
</user>)";
  preferences::SetString("currentUser", stored);
  const auto read = UserUtils::ReadProfileFromDevice();
  EXPECT_EQ(read->name, "Ann");
  EXPECT_EQ(read->lastlevelIndex, 1);
  // "7x" begins with a digit but is not a number as a whole, so it is not taken for 7.
  EXPECT_EQ(read->playCount, 0);
  EXPECT_EQ(read->totalKillCount, 12);
  EXPECT_THAT(read->inventory, ElementsAre(Pair(ItemID::Diamond, 500)));
  // The damaged entry counts as missing, so the read falls back to the first start inventory.
  EXPECT_EQ(read->Item(ItemID::coinA), 100);
  EXPECT_THAT(read->myInventory, ElementsAre(Pair("curMode", "2")));
  // The next save drops what could not be read, so the text as it was stays beside it.
  EXPECT_EQ(preferences::GetString("currentUser.unreadable"), stored);
  Step();
  // There is one warning for each unusable value, in the order of the text, and a last one that
  // names the kept copy. Entries without a name are reported with an empty one.
  EXPECT_THAT(warnings,
              ElementsAre(HasSubstr(R"(number 'playCount' (text "7x"))"), HasSubstr(R"(item '0' (count "1,5"))"),
                          HasSubstr(R"(item 'x' (count "3"))"), HasSubstr(R"(item '' (count "4"))"),
                          HasSubstr(R"(value '' (text "3"))"), HasSubstr(R"(value 'lost' (text ""))"),
                          HasSubstr("kept as it was in the preference 'currentUser.unreadable'")));
}

TEST_F(ProfileTest, AnUnusableValueCountsAsMissingAndIsLoggedOnce) {
  using Modes = std::vector<LevelType>;
  using Totals = OrderedMap<LevelType, std::int64_t>;
  static int warnings = 0;
  log::AddListener([](const log::Message& message) { warnings += message.level == log::Level::Warning; });

  CurrentUser::SaveDataObject("modes", Modes{LevelType::Straight, LevelType::Tower});
  CurrentUser::SaveDataObject("totals", Totals{{LevelType::ZigZag, 5'000'000'000}});
  // In a list the types are stored as numbers, but as keys of a map they are stored by name.
  EXPECT_EQ(user().Item("modes"), "[0,3]");
  EXPECT_EQ(user().Item("totals"), R"({"ZigZag":5000000000})");
  EXPECT_EQ(CurrentUser::GetDataObject<Totals>("totals")->at(LevelType::ZigZag), 5'000'000'000);

  // In turn: cut off, a number that is no level type, an object instead of a list, and a fraction.
  for (const char* text : {"[0,", "[0,7]", "{}", "[0.5]"}) {
    user().set_Item("modes", text);
    EXPECT_FALSE(CurrentUser::GetDataObject<Modes>("modes")) << text;
    // The second read fails in the same way but must not add another warning.
    EXPECT_FALSE(CurrentUser::GetDataObject<Modes>("modes"));
  }
  // In turn: no number, a number too large for an int, and a number that the caller's check
  // refuses.
  for (const char* text : {"x", "5000000000", "-1"}) {
    user().set_Item("number", text);
    EXPECT_EQ(user().GetIntValue("number", [](int value) { return value >= 0; }), 0) << text;
    // The default has taken the place of the unusable text, so later reads find a proper value.
    EXPECT_EQ(user().Item("number"), "0");
  }
  Step();
  // Four texts for the modes and three for the number make seven, although each of the modes was
  // read twice.
  EXPECT_EQ(warnings, 7);
}

TEST_F(ProfileTest, ReachesTheDeviceOnTaggedPagesAndAtQuit) {
  Spawn("UIAssistant: {pages: [{name: Plain}, {name: Safe, tags: [save]}]}");
  Step();
  user().set_Item(ItemID::coinB, 1);
  UIAssistant::Instance()->ShowPage("Plain");
  // Setting the item changed only the live profile, and a page without the tag does not save it.
  EXPECT_EQ(SavedCount(ItemID::coinB), -1);
  UIAssistant::Instance()->ShowPage("Safe");
  EXPECT_EQ(SavedCount(ItemID::coinB), 1);

  user().set_Item(ItemID::coinB, 2);
  // The change to 2 was not saved by a page, so it can have reached the device only through
  // quitting.
  engine->Quit();
  EXPECT_EQ(SavedCount(ItemID::coinB), 2);
}

TEST_F(ProfileTest, AnExchangeNeedsItsWholeCostAndAStillScreen) {
  Spawn("MyGameAssitant: {}");
  const auto counter = Spawn("{Text: {}, ItemCounter: {itemID: Diamond}}")->GetComponent<Text>();
  const auto button = Spawn(R"(
Button: {}
Image: {}
ExchangeItem: {costItem: coinA, costCount: 100, rewardItem: Diamond, rewardCount: 1234,
               costCountLbl: Label, rewardCountLbl: Label, costIcon: ., rewardIcon: ., buyBtn: .}
children: [{name: Label, Text: {}}]
)")
                          ->GetComponent<Button>();
  Step();

  // While this flag is set, a click on the button has no effect, even though the cost could be
  // paid.
  UIAssistant::ProtectPreviousPage = true;
  button->Click();
  EXPECT_EQ(counter->text(), "0");

  UIAssistant::ProtectPreviousPage = false;
  button->Click();
  // The 100 coins cover one exchange. The second click finds none left and must neither pay out
  // nor take the count below zero.
  button->Click();
  EXPECT_EQ(counter->text(), "1.234k");
  // The exchange saves the profile itself; the test does nothing for it.
  EXPECT_EQ(SavedCount(ItemID::Diamond), 1234);
  EXPECT_EQ(user().Item(ItemID::coinA), 0);
}

TEST_F(ProfileTest, AHintShowsOnlySoOften) {
  const auto hint = Spawn(R"(
AutoHide: {targets: [Hand], delayTine: 1, saveKey: hint, MaxShowCount: 2}
children: [{name: Hand, active: false}]
)");
  const Ref<SceneObject> hand = hint->transform().children()[0]->object();
  // Hides and shows the hint again and returns whether its hand is visible straight afterwards.
  const auto reopen = [&] {
    hint->SetActive(false);
    hint->SetActive(true);
    return hand->activeSelf();
  };
  EXPECT_TRUE(hand->activeSelf());
  // Just past the delay of one second, after which the hint hides its target.
  StepSeconds(1.1f);
  EXPECT_FALSE(hand->activeSelf());
  EXPECT_TRUE(reopen());
  EXPECT_FALSE(reopen());
  // The refused third showing is not counted, so the number stays at the limit.
  EXPECT_EQ(user().Item("hint"), "2");
}

// It counts what the profile held when it woke; a hint that may not show leaves its targets alone.
TEST_F(ProfileTest, AHintReadsItsCountWhenItWakes) {
  struct Case {
    const char* stored;
    int maxShowCount;
    bool isShown;
    const char* storedAfter;
  };
  // In turn: no entry, with showing not allowed at all; an empty entry, which counts as 0; one
  // showing left; and none left.
  const Case cases[] = {
      {nullptr, 0, false, ""},
      {"", 1, true, "1"},
      {"2", 3, true, "3"},
      {"3", 3, false, "3"},
  };
  for (const Case& c : cases) {
    // Each case starts without the entry that the one before it left behind.
    user().myInventory.erase("hint");
    if (c.stored) user().set_Item("hint", c.stored);
    const auto hint = Spawn("{AutoHide: {targets: [Hand], delayTine: 1, saveKey: hint, MaxShowCount: " +
                            std::to_string(c.maxShowCount) + "}, children: [{name: Hand, active: false}]}");
    EXPECT_EQ(hint->transform().children()[0]->object().activeSelf(), c.isShown) << c.maxShowCount;
    // Even the hint that may not show has created the entry, because reading a missing value
    // stores its default.
    ASSERT_EQ(user().myInventory.count("hint"), 1u);
    EXPECT_EQ(user().myInventory.at("hint"), c.storedAfter) << c.maxShowCount;
    // The hint reads its count on waking, so the next case needs a new one and this one has to be
    // gone.
    platform::DestroyNow(hint);
  }
}

TEST_F(ProfileTest, TheLanguageSelectorWrapsBothWays) {
  Spawn("LocalizationAssistant: {languages: [English, German, French], default_language: English}");
  const auto selector = Spawn(R"(
LanguageSelector: {next: Next, previous: Previous}
children: [{name: Next, Button: {}}, {name: Previous, Button: {}}]
)")
                            ->GetComponent<LanguageSelector>();
  std::vector<SystemLanguage> seen;
  // The language is noted at each refresh, so the list also shows that one click causes exactly
  // one refresh.
  ItemCounter::refresh.Add(&*selector, [&] { seen.push_back(LocalizationAssistant::Instance()->current_language); });

  for (const auto& button : {selector->previous, selector->next, selector->next}) button->Click();
  // Going back from English, the first, leads to French, the last. Going on from there wraps to
  // English again and then reaches German.
  EXPECT_THAT(seen, ElementsAre(SystemLanguage::French, SystemLanguage::English, SystemLanguage::German));
}

TEST_F(ProfileTest, VibrationSendsAFramesLongestRequestWhileItIsOn) {
  const auto toggle = Spawn("{Vibration: {}, Toggle: {}, VibrationSetToggle: {toggle: .}}")->GetComponent<Toggle>();
  // Lets the frames pass in which requests are sent, then takes what the journal has gathered.
  const auto sent = [&] {
    Step(2);
    return journal::Take();
  };
  // Setting up the toggle must not itself cause a vibration.
  EXPECT_THAT(sent(), IsEmpty());
  for (const int length : {30, 200, 100}) Vibration::Vibrate(length);
  // Three requests in one frame become a single one. The longest wins, though it was neither the
  // first nor the last.
  EXPECT_THAT(sent(), ElementsAre("vibrate:200"));

  // The stored "1" means that vibration is off, as the toggle shows after the refresh.
  user().set_Item("isCanVibration", "1");
  ItemCounter::RefreshAll();
  EXPECT_FALSE(toggle->isOn());
  Vibration::Vibrate(200);
  toggle->set_isOn(true);
  // The request for 200 was made while vibration was off and is lost. The 50 comes from switching
  // the toggle on.
  EXPECT_THAT(sent(), ElementsAre("vibrate:50"));
  EXPECT_EQ(user().Item("isCanVibration"), "");
}

}  // namespace
