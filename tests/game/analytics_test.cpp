/*
 * Checks how analytics events travel from the static entry point to the active integrations, with
 * the debug log file as the one that can be read back. The fixture writes an encrypted list of
 * integrations, launches the game from it, and compares the events held in memory with those in
 * the file. A development build records and writes them about once a second, while a release build
 * leaves the file alone.
 */
#include <stdexcept>

#include "framework/core/crypt.h"
#include "framework/serialization/serializator.h"
#include "game/services/analytics/analytic.h"
#include "game/services/analytics/debug_analytics_integration.h"
#include "platform/system/application.h"
#include "platform/system/files.h"
#include "platform/system/settings.h"
#include "tests/game/game_test.h"

namespace test {
namespace {

using namespace Ondrix::Analytics;
using Ondrix::Integrations::Integration;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;
using testing::Pair;

class AnalyticsTest : public GameTest {
 protected:
  void Configure(EngineOptions& options, TypeTable& types) override {
    GameTest::Configure(options, types);
    // Read when the engine is set up, after the fixture has been constructed. That is why the
    // release fixture can change the flag in its constructor.
    options.isDevelopment = isDevelopment;
  }

  // The list has to be in place before Launch, which creates the integrations from it. Both are
  // stored as active, so one that is missing later has switched itself off.
  void LaunchLog() {
    constexpr char kList[] = R"({ "items":{ { "type":"Ondrix.Analytics.DebugAnalyticsIntegration", "active":"1" },
                                            { "type":"Ondrix.Analytics.FlurryIntegration", "active":"1" } } })";
    WriteContent("Data/Integrations.ks",
                 Ondrix::Utilities::CryptUtils::Encrypt(kList, platform::settings::Get("dataKeyName")));
    Launch();
  }

  // Needs LaunchLog to have run, since it takes the first stored debug integration without
  // checking that there is one.
  static DebugAnalyticsIntegration& debug() {
    return *Integration::storage().Items<DebugAnalyticsIntegration>().front();
  }
  static std::string file() { return files::Join(application::dataDir(), "DebugAnalytics.ks"); }

  bool isDevelopment = true;
};

class ReleaseAnalyticsTest : public AnalyticsTest {
 public:
  ReleaseAnalyticsTest() { isDevelopment = false; }
};

TEST(KeysToSementation, GivesADictionaryOnlyWhenEveryKeyHasAValueOfItsOwn) {
  // Text after a second colon is dropped, so "a:1:x" gives a = 1. No keys give an empty
  // dictionary, while a repeated key or one without a value gives none at all.
  const struct {
    std::vector<std::string> keys;
    std::optional<Segmentation> expected;
  } cases[] = {
      {{"a:1", "b:2"}, Segmentation{{"a", "1"}, {"b", "2"}}},
      {{"a:1:x"}, Segmentation{{"a", "1"}}},
      {{}, Segmentation{}},
      {{"a:1", "a:2"}, std::nullopt},
      {{"a:1", "b"}, std::nullopt},
  };
  for (const auto& [keys, expected] : cases) {
    EXPECT_EQ(AnalyticIntegration::KeysToSementation(keys), expected) << testing::PrintToString(keys);
  }
}

TEST_F(AnalyticsTest, TheDebugLogKeepsEveryFormAndIsWrittenOnceASecond) {
  LaunchLog();
  EXPECT_THAT(Analytic::AllActive(), ElementsAre(&debug())) << "the other one switches itself off";
  Analytic::Event("Plain");
  Analytic::Event("Sum", 2.5f);
  Analytic::Event("Keys", 7.f, {"a:1", "b:2"});
  // The repeated key costs the event its dictionary but not its place in the log. Segments built
  // in code are stricter: the next line throws, and no event named Twice is recorded.
  Analytic::Event("Broken", std::vector<std::string>{"a:1", "a:2"});
  EXPECT_THROW(Analytic::Event("Twice", {Segment::New("x", 1), Segment::New("x", 2)}), std::invalid_argument);
  Analytic::log = false;
  Analytic::Event("Dropped");
  Analytic::log = true;

  // The first step writes the file. Later is then held back at half a second and is there after
  // 1.1 seconds.
  Step();
  const std::string first = files::Read(file());
  Analytic::Event("Later");
  StepSeconds(0.5f);
  EXPECT_EQ(files::Read(file()), first);
  StepSeconds(0.6f);
  const std::string text = files::Read(file());
  EXPECT_THAT(text, testing::HasSubstr(R"({ "type":"AOEvent", "name":"Broken", "time":)"));
  EXPECT_THAT(text, testing::HasSubstr(R"("dict": })"));

  DebugAnalyticsIntegration::AOEvents read;
  Ondrix::Serialization::Serializator::FromTextData(read, text);
  std::vector<std::string> names;
  for (const auto& event : read.events) names.push_back(event.name);
  EXPECT_THAT(names, ElementsAre("Plain", "Sum", "Keys", "Broken", "Later"));
  EXPECT_EQ(read.events[1]["sum"], "2.5");
  EXPECT_THAT(*read.events[2].dict, ElementsAre(Pair("a", "1"), Pair("b", "2"), Pair("time", testing::_)));
  // Broken reads back with the time as its one entry, because the time is added even where no
  // dictionary was made from the keys.
  EXPECT_THAT(read.events[3].dict, Optional(ElementsAre(Pair("time", testing::_))));
  // Plain and Later were recorded at different moments. Their equal times show that the stamp
  // belongs to the write, which covers the earlier events again.
  EXPECT_EQ(read.events[0]["time"], read.events[4]["time"]) << "one write, one time";
}

TEST_F(AnalyticsTest, AnExceptionInTheEnginesLogBecomesAnEventAndAnErrorDoesNot) {
  LaunchLog();
  // Both log calls count as errors for the fixture, but just the exception may become an event.
  ExpectLoggedErrors(2);
  log::Error("plain error");
  log::Exception(std::runtime_error("it broke"));
  Step(2);
  ASSERT_EQ(debug().events.events.size(), 1);
  const auto& event = debug().events.events.front();
  EXPECT_EQ(event.name, "Exception");
  EXPECT_EQ(event["condition"], "it broke");
  EXPECT_EQ(event["appVersion"], application::version());
}

TEST_F(ReleaseAnalyticsTest, AReleaseBuildNeitherReadsNorWritesTheLog) {
  // Placed before the launch, so a build that read the log would start with the event Old, and one
  // that wrote it would replace that text with New.
  files::Replace(file(), R"( { "type":"Ondrix.Analytics.DebugAnalyticsIntegration+AOEvents", "events":{
      { "type":"AOEvent", "name":"Old", "time":"1", "dict":{  } } } })");
  LaunchLog();
  EXPECT_FALSE(debug().active);
  EXPECT_THAT(debug().events.events, IsEmpty());
  Analytic::Event("New");
  StepSeconds(1.5f);
  EXPECT_THAT(debug().events.events, IsEmpty());
  EXPECT_THAT(files::Read(file()), testing::HasSubstr("Old"));
}

}  // namespace
}  // namespace test
