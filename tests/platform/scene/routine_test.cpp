/*
 * Checks when routines resume, what ends them and what outlives them. Actor offers small
 * coroutines that wait and then note a label, and Note adds the frame number, so an expected list
 * fixes both the order and the moment. A routine runs up to its first wait as soon as it is
 * started, which is frame 0 if no step has been made yet.
 */
#include "platform/scene/time.h"
#include "tests/support/engine_test.h"

namespace platform {
namespace {

using testing::ElementsAre;

std::vector<std::string> steps;

void Note(const std::string& step) { steps.push_back(step + "@" + std::to_string(time::frame())); }

struct Actor : Component {
  // The parameters are taken by value because they then live in the coroutine's own frame, after
  // the caller's temporaries are gone.
  Routine Await(std::string label, Routine::Wait wait) {
    co_yield std::move(wait);
    Note(label);
  }

  // Never ends by itself, so the count tells how often it has run: once at the start and once in
  // each frame after that.
  Routine Count() {
    for (;;) {
      ++count;
      co_yield NextFrame();
    }
  }

  // The condition that is false at once and the empty routine cost no frame. Awaiting a routine
  // directly goes on in the frame in which it ends, whereas awaiting the handle of a started one
  // goes on a frame later, hence end@4 after started@3.
  Routine Nest() {
    Note("begin");
    co_yield Await("inner", NextFrame());
    co_yield WaitWhile([] { return false; });
    co_yield Routine();
    co_yield StartRoutine(Await("started", NextFrame()));
    Note("end");
  }

  Routine Interrupt(std::function<void()> interruption) {
    const std::string local = "a local that must outlive the interruption";
    interruption();
    // Reads the local after the interruption, so the coroutine's frame must not be freed while it
    // is running. The first seven characters are "a local".
    Note(local.substr(0, 7));
    co_yield NextFrame();
    Note("never");
  }

  Routine AwaitLatch(Latch latch) {
    co_yield latch;
    Note("opened");
  }

  int count = 0;
};

struct RoutineTest : test::EngineTest {
  static Ref<Actor> MakeActor() { return SceneObject::Create("Actor")->AddComponent<Actor>(); }
};

TEST_F(RoutineTest, EachWaitEndsAtItsOwnMoment) {
  const Ref<Actor> actor = MakeActor();
  time::set_scale(0.5f);
  actor->StartRoutine(actor->Await("end of frame", WaitForEndOfFrame()));
  actor->StartRoutine(actor->Await("frame", NextFrame()));
  actor->StartRoutine(actor->Await("no time", WaitForSeconds(0)));
  actor->StartRoutine(actor->Await("game", WaitForSeconds(0.5f)));
  actor->StartRoutine(actor->Await("real", WaitForRealSeconds(0.5f)));
  actor->StartRoutine(actor->Await("physics", WaitForFixedStep()));
  actor->StartRoutine(actor->Await("condition", WaitWhile([] { return time::frame() < 7; })));
  Step(100);
  // Frames last 1/60 of a second, so half a real second ends at frame 30 and half a second of game
  // time, at half speed, at frame 60. Three frames give 0.025 seconds of game time, the first to
  // reach a physics step of 0.02. The end of frame 1 comes after the others of that frame although
  // its routine was started first.
  EXPECT_THAT(steps,
              ElementsAre("frame@1", "no time@1", "end of frame@1", "physics@3", "condition@7", "real@30", "game@60"));
}

TEST_F(RoutineTest, OneStartedEarlierInAFrameDoesNotResumeInThatFrame) {
  const Ref<Actor> actor = MakeActor();
  hooks::update.Add(actor.get(), [actor] {
    if (time::frame() == 1) actor->StartRoutine(actor->Nest());
  });
  Step(9);
  EXPECT_THAT(steps, ElementsAre("begin@1", "inner@2", "started@3", "end@4"));
}

TEST_F(RoutineTest, OneThatStopsItselfRunsOnToItsNextWaitOnly) {
  const std::function<void(Ref<Actor>)> interruptions[] = {
      [](Ref<Actor> actor) { actor->StopAllRoutines(); }, [](Ref<Actor> actor) { actor->object().SetActive(false); },
      [](Ref<Actor> actor) { Destroy(actor->object()); }, [](Ref<Actor> actor) { DestroyNow(actor->object()); }};
  for (const auto& interrupt : interruptions) {
    steps.clear();
    const Ref<Actor> actor = MakeActor();
    // The interrupted routine is awaited by another one, which must not go on either: its label
    // "never" must not appear.
    const auto outer = [&] { return actor->Await("never", actor->Interrupt([&] { interrupt(actor); })); };
    RoutineHandle routine;
    hooks::update.Add(actor.get(), [&] { routine = actor->StartRoutine(outer()); });
    Step();
    // Without this the hook would start a new routine in each further step, and it also refers to
    // variables that end with this round of the loop.
    hooks::update.Clear();
    Step(2);
    EXPECT_FALSE(routine);
    EXPECT_THAT(steps, ElementsAre(testing::StartsWith("a local")));
  }
}

TEST_F(RoutineTest, DeactivatingStopsItAndDisablingDoesNot) {
  const Ref<Actor> actor = MakeActor();
  actor->StartRoutine(actor->Count());
  actor->set_enabled(false);
  Step(2);
  EXPECT_EQ(actor->count, 3);

  actor->object().SetActive(false);
  // On an inactive object the handle comes back empty, an error is logged and the body does not
  // run at all, so the count stays at 3. Activating the object again does not revive the old
  // routine.
  EXPECT_FALSE(actor->StartRoutine(actor->Count()));
  ExpectLoggedErrors(1);
  actor->object().SetActive(true);
  Step(2);
  EXPECT_EQ(actor->count, 3);
}

TEST_F(RoutineTest, AMethodOfADestroyedObjectEndsAndTheRoutineThatRanItGoesOn) {
  const Ref<Actor> runner = MakeActor(), subject = MakeActor();
  runner->StartRoutine(runner->Await("went on", subject->Count()));
  // The object goes at the end of frame 1. The runner, which was waiting for a method of it, finds
  // that wait over in frame 2.
  Destroy(subject->object());
  Step(3);
  EXPECT_THAT(steps, ElementsAre("went on@2"));
}

TEST_F(RoutineTest, ALatchMayBeOpenedAfterOneOfItsRoutinesIsGone) {
  const Ref<Actor> gone = MakeActor(), waiting = MakeActor();
  Callback<> open;
  {
    // The latch variable ends with this block; the opener and the routines have to keep what they
    // share alive.
    const Latch latch;
    open = latch.Opener();
    gone->StartRoutine(gone->AwaitLatch(latch));
    waiting->StartRoutine(waiting->AwaitLatch(latch));
  }
  Destroy(gone->object());
  Step(2);
  // Opened between frames, so the remaining routine resumes in the next one, frame 3.
  open();
  Step();
  EXPECT_THAT(steps, ElementsAre("opened@3"));
}

TEST_F(RoutineTest, AFailureEndsTheRoutineWithItsParentsAndNoOther) {
  const Ref<Actor> actor = MakeActor();
  actor->StartRoutine(actor->Count());
  // The exception is thrown during the first run, inside StartRoutine. It is logged there instead
  // of reaching the test, and the handle is empty because the waiting parent has ended too; the
  // counting routine runs on.
  EXPECT_FALSE(actor->StartRoutine(actor->Await("never", actor->Interrupt([] { throw std::runtime_error("oh"); }))));
  ExpectLoggedErrors(1);
  Step(2);
  EXPECT_EQ(actor->count, 3);
  EXPECT_THAT(steps, testing::IsEmpty());
}

}  // namespace
}  // namespace platform
