/*
 * Launches the game to its title and checks what happens before the menu: the request for consent,
 * the pages in the system's language and the question whether a newer version exists. Consent
 * outlasts a launch, so tests launch again to see what was remembered. For the version, a local
 * server gives the answer, and AgreeWithVersionAt points the game to it and swaps the game scene
 * for one that shows the text In. Once Shows finds that text the game has loaded, and Effects
 * tells whether a page was opened or the game quit on the way.
 */
#include <sstream>

#include "tests/play/play_test.h"
#include "tests/support/loopback_server.h"

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr char kStorePage[] = "open:https://www.example.com/zumbrel";

class TitleTest : public PlayTest {
 protected:
  // In front of a game scene that takes no time to load.
  void AgreeWithVersionAt(const std::string& address) {
    WriteContent("scenes/Game.yaml", "objects: [{name: Canvas, Canvas: {}, children: [{name: A, Text: {text: In}}]}]");
    // The game takes itself for version 1.9, so an answer of 2.0 is newer, while 1.9 and 1.0 are
    // not.
    LaunchChild({"--set", "versionUrl=" + address, "--set", "version=1.9"});
    Step(2);
    // exchange gives the old value and leaves true behind, so the button is tapped at the first
    // launch only. Later launches in the same test no longer ask.
    if (!std::exchange(hasAgreed, true)) Tap("MyTermsOfUse.confirmBtn");
  }

  bool Shows(const std::string& text, int maxFrames = 30) {
    return StepUntil([&] { return std::ranges::count(Texts(), text) > 0; }, maxFrames);
  }

  // The addresses opened since the last call, and the quit.
  std::vector<std::string> Effects() {
    // Events hands over what has gathered since its last call, so the events that are filtered out
    // here are gone for the test as well.
    std::vector<std::string> events = Events();
    std::erase_if(events, [](const std::string& event) { return !event.starts_with("open:") && event != "quit"; });
    return events;
  }

  LoopbackServer server;
  bool hasAgreed = false;
};

TEST_F(TitleTest, ConsentIsAskedOnceAndLeadsToTheMenu) {
  LaunchChild();
  // Loading does not get past the question, however long it stands: after 120 frames its two
  // buttons are still the only ones.
  Step(120);
  EXPECT_THAT(Pressables(), ElementsAre("Privacy", "Agree"));
  // Return agrees. Escape comes straight after it and must no longer quit, which the check on the
  // events confirms.
  PressKey("Return");
  PressKey("Escape");
  EXPECT_THAT(Texts(), Contains(testing::MatchesRegex("Loading [1-9]0%")));
  EXPECT_GT(Get("MyTitleScene.processBar.value"), 0);
  ASSERT_TRUE(StepUntilPage("Menu"));
  EXPECT_THAT(Events(), Not(Contains("quit")));

  LaunchChild();
  EXPECT_TRUE(StepUntilPage("Menu"));
}

TEST_F(TitleTest, EscapeBeforeConsentQuitsAndGivesNone) {
  LaunchChild();
  Step(30);
  Try("key Escape");
  EXPECT_THAT(Effects(), ElementsAre("quit"));

  // The second launch asks again, so quitting was not stored as consent.
  LaunchChild();
  Step(30);
  EXPECT_THAT(Pressables(), Contains("Agree"));
}

TEST_F(TitleTest, TheTermsAndThePrivacyPageFollowTheSystemLanguage) {
  // German has a text and a page of its own. Chinese stands for a language that falls back to the
  // English title and the general page.
  const std::array<std::string, 3> cases[] = {{"German", "Nutzungsbedingungen", "privacy-deutsch.html"},
                                              {"Chinese", "Terms of use", "index.html"}};
  for (const auto& [language, title, page] : cases) {
    LaunchChild({"--language", language});
    Step(30);
    EXPECT_THAT(Texts(), Contains(title));
    Tap("MyTermsOfUse.detailViewBtn");
    EXPECT_THAT(Effects(), ElementsAre("open:http://www.example.com/policy/" + page));
  }
}

TEST_F(TitleTest, ANewerVersionIsOfferedAndTheGameLoadsAfterEitherAnswer) {
  // Spaces, tabs and both kinds of line end part the words, and unknown words do no harm. A must
  // of maybe does not make the update compulsory, since the game loads after a refusal too.
  const std::string address = server.Answer("/version", "note\tver~2.0\r\n\nmust~maybe other~1");
  for (const bool wantsUpdate : {true, false}) {
    AgreeWithVersionAt(address);
    Step(60);
    EXPECT_THAT(Texts(), Contains("new version"));
    Tap(wantsUpdate ? "UpdateQestion.okBtn" : "UpdateQestion.cancelBtn");
    EXPECT_TRUE(Shows("In"));
    // Holds the store page once if the update was wanted and is empty otherwise.
    EXPECT_EQ(Effects(), std::vector<std::string>(wantsUpdate ? 1 : 0, kStorePage));
  }
}

TEST_F(TitleTest, ACompulsoryUpdateQuitsAfterEitherAnswer) {
  // The capital T shows that case does not matter for must, as the older answer below writes it
  // small.
  const std::string address = server.Answer("/version", "ver~2.0 must~True");
  AgreeWithVersionAt(address);
  Step(60);
  Try("key Return");
  // Return accepts, which opens the store page before the quit, while Escape further down quits
  // without it.
  EXPECT_THAT(Effects(), ElementsAre(kStorePage, "quit"));

  AgreeWithVersionAt(address);
  Step(60);
  Try("key Escape");
  EXPECT_THAT(Effects(), ElementsAre("quit"));
}

// Each is named once in the log, with the reason, unless it is whole.
TEST_F(TitleTest, AnythingButAReadableNewerVersionLoadsTheGame) {
  // The length is given because the text holds zero bytes, at the first of which it would
  // otherwise end.
  const std::string binary("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  // Each address goes with the start of the reason expected in the log. The reason is empty for
  // 1.9, which equals the game's own version and so is not newer, whatever its must says.
  const std::pair<std::string, std::string> answers[] = {
      {server.Answer("/older", "ver~1.9 must~true"), ""},
      {server.Answer("/empty", ""), "is faulty. It is empty."},
      {server.Answer("/bare", "ver"), "is faulty. Its word 'ver' gives no value."},
      {server.Answer("/bare-must", "ver~2.0 must"), "is faulty. Its word 'must' gives no value."},
      {server.Answer("/infinite", "ver~Infinity"), "is faulty. Its version 'Infinity' is not a number."},
      {server.Answer("/dotted", "ver~2.0.1"), "is faulty. Its version '2.0.1' is not a number."},
      {server.Answer("/maybe", "must~maybe ver~1.0"), "is faulty. Its 'must' value 'maybe' is neither true nor false."},
      {server.Answer("/page", "<html><body>ver 2.0</body></html>"), "is faulty. It names no version."},
      {server.Answer("/binary", binary), "is faulty. It is not text."},
      {server.Answer("/failing", "ver~2.0", 500), "cannot be fetched: HTTP 500"},
      {server.Answer("/huge", "ver~2.0" + std::string(1 << 20, ' ')), "cannot be fetched: The answer is too large"},
      {server.CutShort("/cut", "ver~2.0 must~true and more"), "cannot be fetched: Transferred a partial file"},
  };
  for (const auto& [address, reason] : answers) {
    SCOPED_TRACE(address);
    AgreeWithVersionAt(address);
    EXPECT_TRUE(Shows("In"));
    EXPECT_THAT(Effects(), IsEmpty());
    if (reason.empty()) {
      EXPECT_THAT(Warnings(), IsEmpty());
    } else {
      EXPECT_THAT(Warnings(),
                  ElementsAre(testing::StartsWith("warning: The version document " + address + " " + reason)));
    }
  }
  // One request for each launch: a failed or faulty answer is not asked for again.
  EXPECT_EQ(server.requestCount(), std::ssize(answers));
}

TEST_F(TitleTest, AServerThatNeverAnswersCostsTenSeconds) {
  const std::string address = server.NeverAnswer("/version");
  AgreeWithVersionAt(address);
  // Half a second short of the limit the game still waits and has logged nothing. The 60 frames
  // that follow take it past the limit.
  StepSeconds(9.5f);
  EXPECT_THAT(Texts(), Contains("Check Version..."));
  EXPECT_THAT(Warnings(), IsEmpty());
  EXPECT_TRUE(Shows("In", 60));
  EXPECT_THAT(Warnings(),
              ElementsAre("warning: The version document " + address + " cannot be fetched: The request timed out"));
}

}  // namespace
}  // namespace test
