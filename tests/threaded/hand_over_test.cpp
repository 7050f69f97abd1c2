/*
 * Works coroutine hand-overs, the log, a lock and a job from several threads at once while the
 * test's own thread runs the frames. RunWorkers starts one action per worker and steps until all
 * are complete, so the code after it reads what the workers left behind without a lock. The suite
 * runs at both paces.
 */
#include <atomic>
#include <latch>
#include <mutex>
#include <thread>

#include "framework/core/code_locker.h"
#include "framework/core/coroutines/global_coroutine.h"
#include "framework/core/kdebug.h"
#include "framework/core/threads.h"
#include "framework/runtime/jobs/job.h"
#include "tests/threaded/threaded_test.h"

namespace Ondrix {
namespace {

using Coroutines::GlobalCoroutine;
namespace Utils = Utilities::Utils;

constexpr int kWorkers = 3;
constexpr int kRounds = 50;

class ThreadedWork : public test::ThreadedTest {
 protected:
  // Runs frames until every worker has done `work`, which is given the worker's number.
  void RunWorkers(const std::function<void(int)>& work) {
    Utils::SetMainThread();
    std::vector<std::function<void()>> actions;
    actions.reserve(kWorkers);
    // `worker` is copied because the loop variable is gone when the action runs; `work` is only
    // referred to and has to outlive the wait below.
    for (int worker = 0; worker < kWorkers; ++worker) actions.emplace_back([&work, worker] { work(worker); });
    const auto all = GlobalCoroutine::Run(Utils::ExecuteAsync(actions));
    // A timeout here leaves only this method, and the calling test goes on to its own checks.
    ASSERT_TRUE(RunUntil([&] { return all->IsComplete(); }));
  }
};
INSTANTIATE_TEST_SUITE_P(, ThreadedWork, test::BothPaces());

TEST_P(ThreadedWork, ActionsRunSideBySideAndAFailureIsLogged) {
  // Opens once all three workers have arrived, so actions run one after another would hang here.
  std::latch meeting(kWorkers);
  RunWorkers([&](int worker) {
    meeting.arrive_and_wait();
    EXPECT_FALSE(Utils::IsMainThread());
    // Thrown after the meeting: a worker that failed before it would leave the others waiting at
    // the latch.
    if (worker == 0) throw std::runtime_error("broken");
  });
  ExpectLoggedErrors(1);
}

TEST_P(ThreadedWork, AWaitQueuesEveryActionInItsFirstStepAndEndsAtTheLookAfterTheLast) {
  Utils::SetMainThread();
  // Resume answers false when no step is left, so an empty action and an empty list both end at
  // once.
  EXPECT_FALSE(Utils::ExecuteAsync(std::function<void()>()).Resume());
  EXPECT_FALSE(Utils::ExecuteAsync(std::vector<std::function<void()>>()).Resume());

  // The actions hold on until the first step has answered, so that fast workers cannot finish before it looks.
  std::atomic<bool> released = false;
  std::atomic<int> done = 0;
  // The copies of this action hold references, so all of them share the same two atomics.
  Routine all = Utils::ExecuteAsync(std::vector<std::function<void()>>(kWorkers, [&] {
    while (!released) std::this_thread::yield();
    ++done;
  }));
  EXPECT_TRUE(all.Resume());
  released = true;
  // Once queued, the work needs no further step to finish.
  ASSERT_TRUE(RunUntil([] { return !thread_pool::isBusy(); }));
  EXPECT_EQ(done, kWorkers);
  EXPECT_FALSE(all.Resume());
}

TEST_P(ThreadedWork, AHandOverReturnsOnceTheMainThreadHasRunItFailingOrNot) {
  // A plain int will do, since the increments are handed over and run on the main thread alone.
  int total = 0;
  RunWorkers([&](int) {
    int mine = 0;
    for (int round = 1; round <= kRounds; ++round) {
      GlobalCoroutine::ExecuteInMainThread([&] { ++total; }, false);
      // `mine` equals `round` right after the call only if the worker was held until the main
      // thread had run the action. Even rounds throw after the increment, so in round 2 `mine` is
      // 2 all the same, and the exception must not come back to the worker.
      EXPECT_TRUE(GlobalCoroutine::ExecuteInMainThread([&] {
        mine += Utils::IsMainThread() ? 1 : 0;
        if (round % 2 == 0) throw std::runtime_error("dropped");
      }));
      EXPECT_EQ(mine, round);
    }
  });
  EXPECT_EQ(total, kWorkers * kRounds);

  // On the main thread itself the exception does reach the caller.
  EXPECT_THROW(GlobalCoroutine::ExecuteInMainThread([] { throw std::range_error("seen"); }), std::range_error);
  EXPECT_THROW(GlobalCoroutine::ExecuteInMainThread(Routine(), false), std::logic_error);
}

TEST_P(ThreadedWork, TheLogDeliversEveryWorkersMessagesInOrderOnTheMainThread) {
  // For each worker, the round that its next message must carry.
  std::vector<int> next(kWorkers);
  Object owner;
  KDebug::onOutput.Add(&owner, [&](const KDebug::Message& message) {
    EXPECT_TRUE(Utils::IsMainThread());
    const int number = std::stoi(message.text);
    // Message 107 comes from worker 2 in round 7, as 107 / 50 is 2 with 7 left over. Order is
    // checked within each worker, not between them.
    EXPECT_EQ(number % kRounds, next[number / kRounds]++);
  });
  RunWorkers([](int worker) {
    for (int round = 0; round < kRounds; ++round) KDebug::Log(worker * kRounds + round);
  });
  // Messages logged after the last frame's delivery need one more frame.
  Step();
  EXPECT_THAT(next, testing::Each(kRounds));
}

TEST_P(ThreadedWork, ALockerAdmitsOneThreadAtATime) {
  Utilities::CodeLocker locker;
  locker.Lock().Dispose();
  ASSERT_TRUE(locker.TryLock());
  locker.Unlock();
  int count = 0;
  RunWorkers([&](int) {
    for (int round = 0; round < kRounds; ++round) {
      const std::scoped_lock hold(locker);
      // The lock refuses even the thread that holds it.
      EXPECT_FALSE(locker.TryLock());
      ++count;
    }
  });
  EXPECT_EQ(count, kWorkers * kRounds);
}

// Each pass overwrites `count` with the number of subscribers it saw, so the last pass decides the
// result.
struct CountingJob : Jobs::Job<> {
  void ToWork() override { count = std::ssize(subscribers); }

  std::ptrdiff_t count = 0;
};

TEST_P(ThreadedWork, AJobLosesNoRequestThatComesDuringItsPasses) {
  CountingJob job;
  std::vector<Object> subscribers(kWorkers);
  Object owner;
  hooks::update.Add(&owner, [&] { job.Do(); });
  RunWorkers([&](int worker) {
    for (int round = 0; round < kRounds; ++round) {
      job.Subscribe(&subscribers[worker]);
      thread_pool::Sleep(1);
      // Even rounds take their request back, 25 of the 50, so each worker leaves 25 behind and the
      // job should end at 75.
      if (round % 2 == 0) job.Unsubscribe(&subscribers[worker]);
    }
  });
  Step(2);
  EXPECT_EQ(job.count, kWorkers * kRounds / 2);
}

}  // namespace
}  // namespace Ondrix
