/*
 * Runs the launch with real worker threads and checks the order of its steps, the thread each runs
 * on and the names in its report. Start prepares an empty scene and sets the launch going; the
 * frames then carry it on until it is finished or, in the last suite, until the engine quits
 * partway. Steps record themselves through Note in the shared `calls`, which the tests compare
 * with the expected order.
 */
#include <sstream>
#include <tuple>

#include "framework/core/launch/on_launch.h"
#include "framework/core/threads.h"
#include "framework/types.h"
#include "framework/ui/labels/mask_references.h"
#include "framework/ui/startup/initial_point.h"
#include "platform/content/type_table.h"
#include "platform/scene/time.h"
#include "tests/threaded/threaded_test.h"

namespace Ondrix::Utilities {
namespace {

using test::Pace;
using testing::ElementsAre;

// Without a lock: the launch itself must order its steps, and ThreadSanitizer tells when it does not.
std::vector<std::string> calls;

// A step "first" that runs on a worker is recorded as "first beside".
void Note(const std::string& call) { calls.push_back(call + (Utils::IsMainThread() ? "" : " beside")); }

struct Modifier : OnLaunchModifier {
  static void Describe(Type<Modifier>& type) { type.Base<OnLaunchModifier>(); }

  void BeforeSceneLoaded() override { Note("before"); }
  Routine PreLoad() override { return NoteLater("pre"); }
  Routine PostLoad() override { return NoteLater("post"); }

  // `call` is taken by value, so that the coroutine's frame owns the text after the caller's
  // argument is gone. The wait shows whether the launch really waits for the routine or merely
  // starts it.
  static Routine NoteLater(std::string call) {
    co_yield WaitForSeconds(0.1f);
    Note(call);
  }
};

// Fails while it is being created, so none of the calls it inherits may show up; the other
// modifier's must.
struct BrokenModifier : Modifier {
  static void Describe(Type<BrokenModifier>& type) { type.Base<Modifier>(); }

  BrokenModifier() { throw std::runtime_error("broken"); }
};

void Fail() { throw std::runtime_error("broken"); }

Routine FailInOneFrame() {
  // The nested routine asks for a wait of 0.1 seconds, yet the frame must still be the same after
  // it.
  const int frame = time::frame();
  co_yield Modifier::NoteLater("routine");
  EXPECT_EQ(time::frame(), frame);
  Fail();
}

// The scene file has to exist and the hooks have to be bound before the load begins.
void Start(Engine& engine) {
  test::WriteFile("content/scenes/Empty.yaml", "objects: []");
  OnLaunchAttribute::BindStartupHooks();
  engine.LoadFirstScene("Empty");
}

std::vector<std::string> ReportedNames() {
  std::vector<std::string> names;
  std::istringstream report(OnLaunchAttribute::report());
  // Names contain a colon themselves, so the cut is at the last one: of "InitialPoint:Logic:" and
  // whatever follows, "InitialPoint:Logic" remains.
  for (std::string line; std::getline(report, line);) names.push_back(line.substr(0, line.rfind(':')));
  return names;
}

using ThreadedLaunch = test::ThreadedTest;
INSTANTIATE_TEST_SUITE_P(, ThreadedLaunch, test::BothPaces());

TEST_P(ThreadedLaunch, ReportsTheFrameworksMethodsInTheirOrder) {
  AddFrameworkTypes(TypeTable::Instance());
  Start(*engine);
  // Start alone does not get this far; the launch needs frames.
  EXPECT_FALSE(InitialPoint::IsLaunched());
  ASSERT_TRUE(RunUntil([] { return application::targetFrameRate() == 60; }));
  // The routine that the method returns runs whole in one frame, though it yields.
  EXPECT_TRUE(InitialPoint::IsLaunched());
  ASSERT_TRUE(RunUntil([] { return OnLaunchAttribute::isFinished(); }));

  EXPECT_THAT(
      ReportedNames(),
      ElementsAre("OnLaunch", "Total", "Reflection", "Ondrix.UI.MaskReferences:Initialize",
                  "Ondrix.Integrations.Integration:InitializeOnLoad", "Ondrix.Behaviour:InitializeOnLoad",
                  "Ondrix.Utilities.ObjectTag:Initialize", "GameTime:Initialize", "Ondrix.FPSMonitor:Initialize",
                  "Ondrix.Jobs.JobSystem:Initialize", "Ondrix.ContentManager.ContextedBehaviour:InitializeOnLoad",
                  "InitialPoint:Logic", "Ondrix.Vibrator:Start"));
  EXPECT_EQ(UI::MaskReferences::Get("IsLaunched"), UI::MaskValue(true));
  EXPECT_EQ(application::targetFrameRate(), 60);
  EXPECT_EQ(application::sleepTimeout(), application::kNeverSleep);
}

TEST_P(ThreadedLaunch, RunsEachMethodOnItsThreadAndGoesOnAfterFailures) {
  TypeTable& types = TypeTable::Instance().Add<BrokenModifier>().Add<Modifier>();
  // Marked out of order on purpose: the number decides, so -5 runs before the methods at 0, and 5
  // after them. The final `true` asks for the main thread.
  types.Mark(OnLaunchAttribute("Last", +[] { Note("last"); }, 5, true));
  types.Mark(OnLaunchAttribute("FailsBeside", Fail));
  types.Mark(OnLaunchAttribute("FailsOnMain", Fail, 0, true));
  types.Mark(OnLaunchAttribute("Routine", FailInOneFrame));
  types.Mark(OnLaunchAttribute("First", +[] { Note("first"); }, -5));
  Start(*engine);
  ASSERT_TRUE(RunUntil([] { return OnLaunchAttribute::isFinished(); }));

  ExpectLoggedErrors(3);
  // "routine" has no " beside" although its method was not marked for the main thread: a returned
  // routine runs there anyway.
  EXPECT_THAT(calls, ElementsAre("before", "pre", "first beside", "routine", "last", "post"));
  // The two methods that throw outright are missing from the report, while the routine, which
  // throws only after it has begun to run, keeps its line.
  EXPECT_THAT(ReportedNames(), ElementsAre("OnLaunch", "Total", "Reflection", "First", "Routine", "Last"));
}

class ThreadedQuit : public test::ThreadedEngineTest, public testing::WithParamInterface<std::tuple<Pace, int>> {
 protected:
  Pace pace() const override { return std::get<Pace>(GetParam()); }
};
// The range leaves out 14, so the engine quits after 0 to 13 frames at each of the two paces,
// which makes 28 runs.
INSTANTIATE_TEST_SUITE_P(, ThreadedQuit, testing::Combine(test::BothPaces(), testing::Range(0, 14)));

TEST_P(ThreadedQuit, AfterSoManyFramesEndsTheLaunchForGood) {
  AddFrameworkTypes(TypeTable::Instance());
  TypeTable::Instance().Mark(OnLaunchAttribute("Last", +[] { Note("last"); }, 2000));
  Start(*engine);
  for (int frame = 0; frame < std::get<int>(GetParam()); ++frame) {
    Step();
    // Real time for the workers, so that the different frame counts stop the launch at different
    // stages.
    thread_pool::Sleep(4);
  }
  engine->Quit();
  EXPECT_FALSE(thread_pool::isBusy());

  // A call that was handed over refers to the stack of a thread that is gone.
  const bool wasLaunched = InitialPoint::isLaunched;
  // Three more frames give a leftover call its chance to run, which would show as a changed flag.
  Step(3);
  EXPECT_EQ(InitialPoint::isLaunched, wasLaunched);
  // "Last" belongs after the method that sets the flag, so a recorded call without the flag would
  // mean a broken order.
  EXPECT_TRUE(wasLaunched || calls.empty());
}

}  // namespace
}  // namespace Ondrix::Utilities
