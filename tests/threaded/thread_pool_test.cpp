/*
 * Checks how pool workers and simulated frames take turns, and that shutting down lets a waiting
 * worker go. What both sides touch while they run is atomic; plain variables are read by the test
 * only after the worker has been joined.
 */
#include "platform/system/thread_pool.h"

#include <atomic>

#include "platform/scene/time.h"
#include "tests/support/engine_test.h"

namespace platform {
namespace {

using testing::ElementsAre;

using ThreadedSimulation = test::EngineTest;

TEST_F(ThreadedSimulation, ASlowWorkerHandsOverExactlyOnceAFrame) {
  std::atomic<bool> isAsked = false;
  std::vector<int> frames;
  Object owner;
  hooks::update.Add(&owner, [&] {
    // Taking the request also clears it, which is the answer the worker waits for.
    if (!isAsked.exchange(false)) return;
    // A worker that ran during the frame would ask again by now.
    thread_pool::Sleep(10);
    EXPECT_FALSE(isAsked);
    frames.push_back(time::frame());
  });
  thread_pool::Run([&] {
    for (const int workMs : {20, 0, 20}) {
      thread_pool::Sleep(workMs);
      isAsked = true;
      // False means that the pool is shutting down, so the worker leaves instead of asking again.
      if (!thread_pool::WaitUntil([&] { return !isAsked; }, 1)) return;
    }
  });
  Step(4);
  // One request a frame, whether the work before it took 20 ms or none. The fourth step lets the
  // worker see its last answer and end.
  EXPECT_THAT(frames, ElementsAre(1, 2, 3));
  EXPECT_FALSE(thread_pool::isBusy());
}

TEST_F(ThreadedSimulation, WorkersThatWaitForEachOtherFinishBeforeTheFrame) {
  std::atomic<int> turn = 0;
  // Started backwards, so that the worker for place 5 waits for five that do not exist yet.
  for (int place = 5; place >= 0; --place) {
    thread_pool::Run([&turn, place] {
      if (thread_pool::WaitUntil([&] { return turn == place; }, 1)) ++turn;
    });
  }
  Step();
  EXPECT_EQ(turn, 6);
}

void ExpectRelease(FunctionRef<void()> shutDown) {
  bool wasReleased = false;
  // The condition never holds, so only a release can end this wait, with false.
  thread_pool::Run([&] { wasReleased = !thread_pool::WaitUntil([] { return false; }, 1'000'000); });
  shutDown();
  EXPECT_TRUE(wasReleased);
}

TEST_F(ThreadedSimulation, QuittingReleasesAndJoinsAWaitingWorker) {
  ExpectRelease([&] { engine->Quit(); });
}

// There is no engine here, so no frame can drive the waits.
TEST(ThreadedPool, PollsWithoutFramesAndIsReleasedAtShutdown) {
  std::atomic<int> looks = 0;
  thread_pool::Run([&] { EXPECT_TRUE(thread_pool::WaitUntil([&] { return ++looks == 3; }, 1)); });
  EXPECT_TRUE(thread_pool::WaitUntil([] { return !thread_pool::isBusy(); }, 1));
  EXPECT_EQ(looks, 3);
  ExpectRelease([] { thread_pool::Shutdown(); });
}

}  // namespace
}  // namespace platform
