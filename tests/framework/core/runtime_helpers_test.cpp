/*
 * Checks the small runtime services: access gates, the execution timer, the game clock, debug
 * logging, one-shot events, type markers and scene changes. Time is simulated, so the tests move
 * it forward by running frames of a chosen length and then ask the service what it makes of them.
 * The gate, the timer and the event are local objects, while the clock, the type table and the
 * scenes are reached through static access.
 */
#include "framework/core/delayed_access.h"
#include "framework/core/kdebug.h"
#include "framework/core/launch/execution_timer.h"
#include "framework/core/single_call_event.h"
#include "framework/core/type_registry.h"
#include "framework/runtime/game_time.h"
#include "platform/content/scene_loader.h"
#include "platform/ui/widgets/button.h"
#include "tests/framework/core/debug_shim_calls.h"
#include "tests/framework/framework_test.h"

namespace Ondrix::Utilities {
namespace {

using testing::ElementsAre;

using RuntimeHelpers = test::FrameworkTest;

TEST_F(RuntimeHelpers, AGateCountsEachIntervalFromItsLastGrant) {
  DelayedAccess gate(0.5f);
  // A gate normally starts open; with ThisMoment the first interval has to pass before anything is
  // granted.
  EXPECT_FALSE(DelayedAccess(0.5f, DelayedAccess::AccessMoment::ThisMoment).GetAccess());
  // Each row is a frame length and the expected answer. After the long frame of 5 seconds the next
  // 0.49 is refused, so missed intervals are not saved up.
  const std::pair<float, bool> requests[] = {{0, true}, {0.49f, false}, {0.02f, true}, {5, true}, {0.49f, false}};
  for (const auto& [seconds, isGranted] : requests) {
    engine->RunFrame(seconds);
    EXPECT_EQ(gate.GetAccess(), isGranted) << seconds;
  }
  gate.Break();
  EXPECT_TRUE(gate.GetAccess());
}

TEST_F(RuntimeHelpers, AGatesIntervalIsRoundedToAWholeMillisecondHalvesToEven) {
  // The delay, then the frames after the first grant that are refused and the one that is granted.
  const std::tuple<float, float, float> cases[] = {{0.0025f, 0.0019f, 0.0002f}, {0.0035f, 0.0039f, 0.0002f}};
  for (const auto& [delay, refused, granted] : cases) {
    DelayedAccess gate(delay);
    EXPECT_TRUE(gate.GetAccess());
    engine->RunFrame(refused);
    EXPECT_FALSE(gate.GetAccess()) << delay;
    engine->RunFrame(granted);
    EXPECT_TRUE(gate.GetAccess()) << delay;
  }
}

TEST_F(RuntimeHelpers, ATimerReportsOnceWithTheTimeBetweenItsCheckpoints) {
  std::string report;
  {
    ExecutionTimer timer("Load", [&](const std::string& text) { report += text; });
    engine->RunFrame(0.25f);
    timer.Flash("Read");
    engine->RunFrame(1.5f);
    timer.Flash();
    // The timer is disposed here and then leaves its scope. The text is appended, so a second
    // report from the destructor would show up in the comparison.
    timer.Dispose();
  }
  EXPECT_EQ(report, "Load:\nTotal: 1.75s.\nRead: 250.00ms.\nCheckpoint1: 1.50s.");

  // Input is in milliseconds and is shown in the largest unit that it fills. Tiny amounts print as
  // "~0", and negative ones stay in milliseconds.
  const std::pair<double, const char*> units[] = {{1500, "1.50s."},      {2.5, "2.50ms."}, {0.5, "500.00mcs."},
                                                  {0.0005, "500.00ns."}, {1e-9, "~0"},     {0, "0"},
                                                  {-3, "-3.00ms."}};
  for (const auto& [milliseconds, text] : units) EXPECT_EQ(ExecutionTimer::TimeUnits(milliseconds), text);
}

TEST_F(RuntimeHelpers, TheGameClockFollowsItsScale) {
  Launch();
  GameTime::Break();
  GameTime::scale = 2;
  StepSeconds(1);
  GameTime::scale = 0;
  StepSeconds(1);
  // One second at scale 2 counts as two, and the second at scale 0 adds nothing. The tolerance
  // allows for the sum of many frame lengths.
  EXPECT_NEAR(GameTime::AbsoluteTime(), 2, 1e-3);
  EXPECT_EQ(GameTime::DeltaTime(), 0);
}

TEST_F(RuntimeHelpers, InAPlayersBuildOnlyTheFrameworksErrorsCount) {
  // Turning this into text throws, so an exception that escapes one of the logging calls would
  // fail the test.
  struct Untouchable {
    std::string ToString() const { throw std::logic_error("formatted"); }
  };
  KDebug::Log(Untouchable());
  KDebug::LogError(Untouchable());
  // Outside an editor build the shim's calls are gone, arguments and all.
  Debug_LogError(Untouchable());
  Object context;
  for (const test::debug_shim::Call& call : test::debug_shim::kCalls) {
    // Each call form would raise this counter if its arguments were evaluated, so zero shows that
    // they were dropped together with the call.
    int evaluated = 0;
    call.write(evaluated, context);
    EXPECT_EQ(evaluated, 0) << call.form;
  }
  EXPECT_EQ(log::errorCount(), 1);
  ExpectLoggedErrors(1);
  EXPECT_FALSE(Debug::isDebugBuild());
}

TEST_F(RuntimeHelpers, SingleCallsRunOnceAndThoseAfterAFailureStayQueued) {
  SingleCallEvent<int> event;
  std::vector<int> seen;
  Object owner;
  const Callback<int> note(&owner, [&](int value) { seen.push_back(value); });
  // A callback leaves the queue before its failure gets out, so the second Invoke does not meet it
  // again, while the two behind it are still waiting.
  event += {&owner, [](int) { throw std::range_error("broken"); }};
  // Subscribing during a run joins that same run: note is called twice with 2, and nothing is left
  // for 3.
  event += {&owner, [&](int) { event += note; }};
  event += note;
  EXPECT_THROW(event.Invoke(1), std::range_error);
  event.Invoke(2);
  event.Invoke(3);
  EXPECT_THAT(seen, ElementsAre(2, 2));
}

struct Animal {
  static void Describe(Type<Animal>&) {}
};
struct Cat : Animal {
  // Naming the base here is what lets the type table find Cat as an inheritor of Animal and pass
  // Animal's marker on to it.
  static void Describe(Type<Cat>& type) { type.Base<Animal>(); }
};
struct Sound {
  const TypeInfo* type;
  std::string text;
};

TEST_F(RuntimeHelpers, ATypesOwnMarkerComesBeforeAnInheritedOne) {
  const TypeInfo* animal = &TypeOf<Animal>();
  const TypeInfo* cat = &TypeOf<Cat>();
  // Animal's marker is registered first, so finding "meow" for Cat comes from the type's own
  // marker having priority, not from the order of registration.
  TypeTable::Instance().Add<Animal>().Add<Cat>().Mark(Sound{animal, "noise"}).Mark(Sound{cat, "meow"});
  EXPECT_THAT(Utils::FindInheritorTypes<Animal>(false), ElementsAre(animal, cat));
  // The flag leaves out the type that was asked about.
  EXPECT_THAT(Utils::FindInheritorTypes<Animal>(true), ElementsAre(cat));
  EXPECT_EQ(Utils::GetAttribute<Sound>(*cat).value_or(Sound()).text, "meow");
  // Cat counts its own marker and the inherited one, while nothing travels from Cat to Animal.
  EXPECT_EQ(Utils::GetAttributes<Sound>(*cat).size(), 2);
  EXPECT_EQ(Utils::GetAttributes<Sound>(*animal).size(), 1);
}

TEST_F(RuntimeHelpers, ScenesFollowOneAnotherByTimeAndByButton) {
  // Both follow-up scenes have to be written before the click or the delay that loads them by
  // name.
  WriteContent("scenes/Second.yaml", "objects: [{name: Next, Button: {}, LoadSceneBtn: {loadScene: Third}}]");
  WriteContent("scenes/Third.yaml", "objects: [{name: Quit, Button: {}, ApplicationQuitBtn: {}}]");
  Launch("objects: [{name: Kept, DontDestroy: {}}, {name: Title, TitleScene: {delayTime: 1, loadScenName: Second}}]");
  EXPECT_EQ(scenes::activeName(), "Launched");
  StepSeconds(1);
  scene::Find("Next")->GetComponent<Button>()->Click();
  // The click requests the scene, and the step lets the change take effect before its objects are
  // looked up.
  Step();
  scene::Find("Quit")->GetComponent<Button>()->Click();
  EXPECT_TRUE(application::isQuitRequested());
  // Kept belongs to the first scene and has outlived two scene changes.
  EXPECT_TRUE(scene::Find("Kept"));
}

}  // namespace
}  // namespace Ondrix::Utilities
