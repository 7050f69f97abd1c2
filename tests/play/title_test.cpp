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
    LaunchChild({"--set", "versionUrl=" + address, "--set", "version=1.9"});
    Step(2);
    if (!std::exchange(hasAgreed, true)) Tap("MyTermsOfUse.confirmBtn");
  }

  bool Shows(const std::string& text, int maxFrames = 30) {
    return StepUntil([&] { return std::ranges::count(Texts(), text) > 0; }, maxFrames);
  }

  // The addresses opened since the last call, and the quit.
  std::vector<std::string> Effects() {
    std::vector<std::string> events = Events();
    std::erase_if(events, [](const std::string& event) { return !event.starts_with("open:") && event != "quit"; });
    return events;
  }

  LoopbackServer server;
  bool hasAgreed = false;
};

TEST_F(TitleTest, ConsentIsAskedOnceAndLeadsToTheMenu) {
  LaunchChild();
  Step(120);
  EXPECT_THAT(Pressables(), ElementsAre("Privacy", "Agree"));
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

  LaunchChild();
  Step(30);
  EXPECT_THAT(Pressables(), Contains("Agree"));
}

TEST_F(TitleTest, TheTermsAndThePrivacyPageFollowTheSystemLanguage) {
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
  const std::string address = server.Answer("/version", "note\tver~2.0\r\n\nmust~maybe other~1");
  for (const bool wantsUpdate : {true, false}) {
    AgreeWithVersionAt(address);
    Step(60);
    EXPECT_THAT(Texts(), Contains("new version"));
    Tap(wantsUpdate ? "UpdateQestion.okBtn" : "UpdateQestion.cancelBtn");
    EXPECT_TRUE(Shows("In"));
    EXPECT_EQ(Effects(), std::vector<std::string>(wantsUpdate ? 1 : 0, kStorePage));
  }
}

TEST_F(TitleTest, ACompulsoryUpdateQuitsAfterEitherAnswer) {
  const std::string address = server.Answer("/version", "ver~2.0 must~True");
  AgreeWithVersionAt(address);
  Step(60);
  Try("key Return");
  EXPECT_THAT(Effects(), ElementsAre(kStorePage, "quit"));

  AgreeWithVersionAt(address);
  Step(60);
  Try("key Escape");
  EXPECT_THAT(Effects(), ElementsAre("quit"));
}

TEST_F(TitleTest, AnythingButAReadableNewerVersionLoadsTheGame) {
  const std::pair<std::string, int> answers[] = {
      {"ver~1.9 must~true", 200}, {"", 200},          {"ver", 200},    {"ver~2.0 must", 200},
      {"ver~Infinity", 200},      {"ver~2.0.1", 200}, {"ver~2.0", 500}};
  for (const auto& [body, status] : answers) {
    SCOPED_TRACE(body);
    AgreeWithVersionAt(server.Answer("/version" + std::to_string(server.requestCount()), body, status));
    EXPECT_TRUE(Shows("In"));
    EXPECT_THAT(Effects(), IsEmpty());
  }
  EXPECT_EQ(server.requestCount(), std::ssize(answers));
}

TEST_F(TitleTest, AServerThatNeverAnswersCostsTenSeconds) {
  AgreeWithVersionAt(server.NeverAnswer("/version"));
  StepSeconds(9.5f);
  EXPECT_THAT(Texts(), Contains("Check Version..."));
  EXPECT_TRUE(Shows("In", 60));
}

}  // namespace
}  // namespace test
