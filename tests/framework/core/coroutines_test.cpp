/*
 * Checks when routines take their steps by letting them write letters into a shared trace. Most
 * cases drive the fixture's own core by hand through `Passes`, which puts a "|" before each pass,
 * so the expected string shows what ran at the start and what ran in which pass. The last two use
 * the global core and the engine's frames instead.
 */
#include "framework/core/coroutines/coroutine_extensions.h"
#include "framework/core/coroutines/coroutine_thread.h"
#include "framework/core/coroutines/global_coroutine.h"
#include "framework/core/coroutines/waits.h"
#include "framework/core/delayed_access.h"
#include "platform/scene/time.h"
#include "tests/framework/framework_test.h"

namespace Ondrix::Coroutines {
namespace {

using namespace CoroutineExtensions;

class RoutineCore : public test::FrameworkTest {
 protected:
  // Writes one letter in each step, and fails at a "!".
  Routine Spell(std::string letters) {
    // The wait comes before every letter but the first, so the routine ends in the same step as
    // its last letter, and a "!" fails one step after the letter before it.
    for (std::size_t index = 0; index < letters.size(); ++index) {
      if (index > 0) co_yield NextFrame();
      if (letters[index] == '!') throw std::runtime_error("broken");
      trace += letters[index];
    }
  }

  Routine After(Routine::Wait wait, std::function<void()> action) {
    co_yield std::move(wait);
    action();
  }

  // What was written since the last call, with a "|" at the start of each pass.
  std::string Passes(int count) {
    // Letters written before the first pass, by routines that step as soon as they are started,
    // stand ahead of the first "|".
    for (int pass = 0; pass < count; ++pass) {
      trace += '|';
      core.Update();
    }
    return std::exchange(trace, "");
  }

  CoroutineCore core;
  std::string trace;
};

TEST_F(RoutineCore, StartsAndStopsDuringAPassTakeEffectAtItsEnd) {
  CoroutineHandle stopped;
  core.Run(After(NextFrame(), [&] {
    core.Stop(stopped);
    core.Run(Spell("xy"));
  }));
  stopped = core.Run(Spell("abcd"));
  core.Run(Spell("12"), CoroutineOptions::Run);
  // In the first pass the stopped routine still writes its "b", and "x" appears at once because a
  // default start steps immediately. From the second pass on "c" is missing, and "y" comes after
  // "2" because its routine joined at the end.
  EXPECT_EQ(Passes(3), "a|xb1|2y|");
}

TEST_F(RoutineCore, QueuedCallsComeFirstAndAFailingOneIsDropped) {
  core.Run(Spell("ab"));
  core.SingleCall([] { throw std::runtime_error("dropped"); });
  core.SingleCall([&] {
    core.Run(Spell("x"), CoroutineOptions::Run);
    core.SingleCall([&] { trace += '1'; });
  });
  // The "1" was queued by a queued call and still comes before "b", and "x" follows in the same
  // pass, so the queue is emptied before the routines step.
  EXPECT_EQ(Passes(1), "a|1bx");
}

TEST_F(RoutineCore, AFailureEndsOnlyItsOwnRoutine) {
  const CoroutineHandle parent = core.RunConsistently(With(Spell("a!b"), Spell("cd")));
  core.Run(Spell("1!2"));
  ExpectLoggedErrors(2);
  // The first "|" is where both failures fall. The next child writes "c" in that very pass, so a
  // failed child counts as finished for its parent.
  EXPECT_EQ(Passes(2), "a1|c|d");
  EXPECT_TRUE(parent->IsComplete());
}

TEST_F(RoutineCore, ParallelStepsTwiceAtFirstAndEndsAPassAfterItsLastRoutineLeft) {
  core.Run(After(Parallel(With(Spell("ab"), Spell("12"))), [&] { trace += '.'; }));
  // Both children are done before the first pass, yet the action has to wait for the second.
  EXPECT_EQ(Passes(2), "a1b2||.");
}

TEST_F(RoutineCore, AThreadRunsOneRoutineAtATime) {
  CoroutineThread thread;
  core.Run(thread.AsRoutine());
  thread.AddInQueue(Spell("ab"));
  thread.AddInQueue(Spell("12"), CoroutineOptions::Default);
  // With the default options "1" is written on being queued, but "2" has to wait until "ab" is
  // finished.
  EXPECT_EQ(Passes(4), "1|a|b|2|");
  // The core outlives the local thread, so it lets go of the thread's routine while the thread
  // still exists.
  core.Shutdown();
}

TEST_F(RoutineCore, SkipFramesHurriesChildrenButNeverStallsTheFrame) {
  const CoroutineOptions options = CoroutineOptions::Default | CoroutineOptions::SkipFrames;
  core.Run(ContinueWith(Spell("abcdef"), Spell("g")), options);
  EXPECT_EQ(Passes(2), "a|b|cdefg");

  const CoroutineHandle endless = core.Run(After(After(Wait(1), [] {}), [] {}), options);
  Passes(2);
  // Getting here matters as much as the result: hurrying through a child that is still waiting
  // must not keep a pass from returning.
  EXPECT_FALSE(endless->IsComplete());
}

TEST_F(RoutineCore, TheGlobalCoreHonoursEveryKindOfWait) {
  std::vector<int> frames;
  std::vector<int> expected;
  const auto expect = [&](Routine::Wait wait, int frame) {
    // The slot's index is captured before the slot is added, and the vector rather than the
    // element is referred to, since adding more slots may move the elements.
    GlobalCoroutine::Run(After(std::move(wait), [&frames, index = frames.size()] { frames[index] = time::frame(); }),
                         CoroutineOptions::Run);
    frames.push_back(0);
    expected.push_back(frame);
  };
  // Each is yielded in frame 1. Without `Immediate`, a routine then takes its first step in frame 2.
  time::set_scale(0.5f);
  // At half speed 0.1 scaled seconds take 12 frames, from 1 to 13, twice the 6 of the real wait
  // below.
  expect(WaitForSeconds(0.1f), 13);
  expect(WaitForRealSeconds(0.1f), 7);
  expect(WaitForEndOfFrame(), 2);
  expect(WaitWhile{[] { return false; }}, 1);
  expect(WaitWhile{[] { return time::frame() < 5; }}, 5);
  expect(Utilities::WaitWithDelay([] { return time::frame() != 3; }, 0.02f), 7);
  expect(Utilities::WaitWithDelay([] { return true; }, 0), 2);
  expect(SkipFrames(3), 4);
  expect(Wait(0.045f), 6);
  expect(WaitRel(0.045f), 7);
  Step(20);
  // A wait that had not ended would leave its 0, which no expected frame equals.
  EXPECT_EQ(frames, expected);
}

struct Owner : Object {
  // A member, because `Run` is given nothing but the routine and can learn of the owner only
  // through it.
  Routine Await(Routine child) { co_yield std::move(child); }
};

TEST_F(RoutineCore, ARoutineEndsWithItsOwnerAndAllEndAtQuit) {
  auto owner = std::make_unique<Owner>();
  GlobalCoroutine::Run(owner->Await(Spell("abc")));
  const CoroutineHandle other = GlobalCoroutine::Run(Spell("123"));
  owner.reset();
  Step();
  engine->Quit();
  EXPECT_TRUE(other->IsComplete());
  // Each routine writes its first letter when started. The step then adds only "2", as the owner
  // of the other is gone.
  EXPECT_EQ(trace, "a12");
}

}  // namespace
}  // namespace Ondrix::Coroutines
