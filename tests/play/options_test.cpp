/*
 * Checks that each option takes effect at once and is still set after a restart, that a change of
 * language reaches every page, and that the pages can be left by button and key. Sounds and
 * vibrations are read from the event list, and the rest from the visible texts and the state of
 * components. The helpers expect the menu in front and leave a page by its back button.
 */
#include <set>

#include "framework/ui/localization/localization_assistant.h"
#include "tests/play/game_play_test.h"

namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

// Those that the menu opens.
constexpr const char* kPages[] = {"Statistics", "Options", "Store", "Shop"};

class OptionsPlayTest : public test::GamePlayTest {
 protected:
  void Open(const std::string& name) {
    Tap("#Open" + name);
    AwaitPage(name);
    StepSeconds(0.5f);
  }
  void GoBack() {
    Tap("#Back");
    AwaitPage("Menu");
  }
  void Restart() {
    LaunchChild({"--set", "firstScene=Game"});
    AwaitPage("Menu");
  }
  // What is heard and felt in a run that is lost.
  std::vector<std::string> EventsOfALostRun() {
    // Drops what was heard before, since reading the events empties the list.
    Events();
    StartRun();
    StrikeUntilDead();
    StepSeconds(1);
    return Events();
  }
  bool TitlePlaysMusic() {
    // Launched without a first scene, the game begins at the title, where the music would play.
    LaunchChild();
    Step(5);
    return Get("MyTitleScene.music.isPlaying");
  }
};

TEST_F(OptionsPlayTest, EveryOptionTakesEffectAndSurvivesARestart) {
  Restart();
  Open("Options");
  Tap("#MusicSwitch");
  EXPECT_EQ(Get("AudioAssistant.music.mute"), true);
  // Music and sound are muted apart from each other, so the first switch must leave the effects
  // alone.
  EXPECT_EQ(Get("AudioAssistant.sfx.mute"), false);
  Tap("#SoundSwitch");
  Tap("#VibrationSwitch");
  Tap("#NextLanguage");
  EXPECT_FALSE(TitlePlaysMusic());

  Restart();
  EXPECT_EQ(Get("AudioAssistant.music.mute"), true);
  EXPECT_THAT(EventsOfALostRun(), Not(Contains(testing::AnyOf(StartsWith("sound:"), StartsWith("vibrate:")))));
  FinishRun();
  Open("Options");
  EXPECT_THAT(Texts(), Contains("Français"));
  EXPECT_EQ(Get("SetSoundBtn.btnImage.sprite"), "Ui/SwitchOff");
  EXPECT_EQ(Get("VibrationSetToggle.toggle.offMark.active"), true);
  for (const char* option : {"#MusicSwitch", "#SoundSwitch", "#VibrationSwitch"}) Tap(option);
  EXPECT_EQ(Get("AudioAssistant.music.mute"), false);
  // Switching vibration on gives a short pulse as a sign that it works.
  EXPECT_THAT(Events(), Contains("vibrate:50"));
  GoBack();
  // The same lost run is heard and felt again, which shows that the silence before came from the
  // options.
  EXPECT_THAT(EventsOfALostRun(), IsSupersetOf({"sound:PlayerDie", "vibrate:200"}));
  EXPECT_TRUE(TitlePlaysMusic());
}

TEST_F(OptionsPlayTest, ALanguageShowsAtOnceOnEveryPage) {
  LaunchToMenu();
  std::set<std::string> onlyEnglish;
  for (const auto& [key, text] : LocalizationAssistant::Load(SystemLanguage::English)) onlyEnglish.insert(text);
  // Texts that are the same in both languages are taken out, or they would count as English left
  // over on a Russian page.
  for (const auto& [key, text] : LocalizationAssistant::Load(SystemLanguage::Russian)) onlyEnglish.erase(text);
  // The last two are parts of texts that code puts together.
  const auto english =
      Contains(testing::AnyOf(testing::AnyOfArray(onlyEnglish), HasSubstr("Running Total"), HasSubstr("Outfits")));

  // Each page is shown before the change, so that it has something to forget.
  for (const char* name : kPages) {
    Open(name);
    EXPECT_THAT(Texts(), english) << name;
    GoBack();
  }
  Open("Options");
  // The language before English is Turkish, and two more steps back lead to Russian.
  Tap("#PreviousLanguage");
  EXPECT_THAT(Texts(), IsSupersetOf({"Türkçe", "Ayarlar"}));
  Tap("#PreviousLanguage");
  Tap("#PreviousLanguage");
  EXPECT_THAT(Texts(), IsSupersetOf({"Русский", "Настройки"}));
  GoBack();
  EXPECT_THAT(Texts(), Not(english));
  // The pages were already built in English, so each must replace the texts it had and not just
  // start out in the new language.
  for (const char* name : kPages) {
    Open(name);
    EXPECT_THAT(Texts(), Not(english)) << name;
    GoBack();
  }
  StartRun();
  EXPECT_THAT(Texts(), Not(english));
}

TEST_F(OptionsPlayTest, ShowsTheVersionAndOpensThePrivacyPage) {
  LaunchToMenu({"--set", "version=2.5"});
  Open("Options");
  EXPECT_THAT(Texts(), Contains("Version 2.5"));
  Tap("#OpenPrivacy");
  EXPECT_THAT(Events(), Contains("open:http://www.example.com/policy/index.html"));
}

TEST_F(OptionsPlayTest, EscapeAndBackLeaveEveryPage) {
  LaunchToMenu();
  for (const char* name : kPages) {
    SCOPED_TRACE(name);
    Open(name);
    GoBack();
    Open(name);
    PressKey("Escape");
    AwaitPage("Menu");
    // Escape on a page has to lead back to the menu and must not also count as a wish to leave the
    // game.
    EXPECT_THAT(Events(), Not(Contains("quit")));
  }
}

}  // namespace
