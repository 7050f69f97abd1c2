/*
 * Checks which subscribers a job updates in a pass, when changes to its subscribers take effect,
 * how a list orders its jobs and how the job system drives them. Ticker counts its updates and can
 * run a test's function inside one, which is how the tests change a job in the middle of its pass.
 * Most tests call Do on a job of their own; the last one lets frames do it after a launch.
 */
#include <thread>

#include "framework/dormant/spaces/visibility_job.h"
#include "framework/runtime/jobs/job_list.h"
#include "framework/runtime/jobs/job_system.h"
#include "framework/runtime/jobs/self_update_job.h"
#include "tests/framework/framework_test.h"

namespace Ondrix::Jobs {
namespace {

struct Ticker : Object, ISelfUpdate {
  bool readyForUpdate() const override { return isReady; }
  void set_readyForUpdate(bool value) override { isReady = value; }
  void MakeUnupdated() override {}
  void UpdateFrame(Updater& updater) override {
    ++updates;
    if (onUpdate) onUpdate(updater);
  }

  bool isReady = true;
  int updates = 0;
  std::function<void(Updater&)> onUpdate;
};

// Ready to update, but turns down whatever job asks, which keeps its count at 0.
struct Refuser : Ticker, IJobFiltured {
  bool IsSuitableForJob(const IJob&) const override { return false; }
};

TEST(SelfUpdateJobTest, UpdatesEachWillingSubscriberOnceAPass) {
  Ticker twice, resting, follower, leader;
  Refuser refuser;
  Object stranger;
  auto gone = std::make_unique<Ticker>();
  resting.isReady = false;
  follower.onUpdate = [&](Updater& updater) {
    // Updates the leader ahead of its turn. The leader is subscribed after the follower, and its
    // count must stay 1 when the pass gets to it.
    leader.SureToUpdate(updater);
    EXPECT_EQ(leader.updates, 1);
  };
  SelfUpdateJob job;
  for (Object* subscriber :
       std::vector<Object*>{gone.get(), &stranger, &twice, &twice, &resting, &refuser, &follower, &leader}) {
    job.Subscribe(subscriber);
  }
  // Destroys a subscriber that the job still lists; the pass has to skip it.
  gone.reset();

  job.Do();

  EXPECT_EQ(twice.updates, 1);
  // The smallest int plus one, left by the first pass of a new job.
  EXPECT_EQ(twice.updateID, -2147483647);
  EXPECT_EQ(follower.updates, 1);
  EXPECT_EQ(leader.updates, 1);
  EXPECT_EQ(resting.updates + refuser.updates, 0);
}

TEST(SelfUpdateJobTest, RequestsWaitForTheEndOfThePassAndARepeatSeesThem) {
  Ticker first, leaving, joining, visiting;
  SelfUpdateJob job;
  first.onUpdate = [&](Updater& updater) {
    // Lets the second run end: without it each run would ask for another and Do would not return.
    if (first.updates > 1) return;
    job.Unsubscribe(leaving);
    job.Subscribe(visiting);
    std::thread([&] { job.Subscribe(joining); }).join();
    // Undoes the request made two steps earlier. Both wait for the end of the pass, so visiting is
    // never updated, while leaving still gets its update in the first run.
    job.Unsubscribe(visiting);
    updater.repeate = true;
  };
  job.Subscribe(first);
  job.Subscribe(leaving);

  job.Do();

  EXPECT_EQ(first.updates, 2);
  EXPECT_EQ(leaving.updates, 1);
  EXPECT_EQ(joining.updates, 1);
  EXPECT_EQ(visiting.updates, 0);
}

TEST(SelfUpdateJobTest, AFailureEndsOnlyThatPass) {
  Ticker failing, next;
  SelfUpdateJob job;
  failing.onUpdate = [&](Updater&) {
    // The request is made before the throw and still counts, so the second Do leaves this object
    // alone.
    job.Unsubscribe(failing);
    throw std::runtime_error("broken");
  };
  job.Subscribe(failing);
  job.Subscribe(next);

  job.Do();
  // An update that threw leaves 0 here, not the number of the pass.
  EXPECT_EQ(failing.updateID, 0);
  EXPECT_EQ(next.updates, 0);

  job.Do();
  EXPECT_EQ(failing.updates, 1);
  EXPECT_EQ(next.updates, 1);
}

struct Ranked : Job<> {
  Ranked(int priority, int name) : priority(priority), name(name) {}
  int GetPriority() const override { return priority; }
  void ToWork() override {}

  int priority;
  int name;
};

TEST(JobListTest, WorksFromTheHighestPriorityAndKeepsTheOrderOfEqualOnes) {
  std::vector<std::unique_ptr<IJob>> jobs;
  for (const auto& [priority, name] : {std::pair{0, 1}, {-1, 2}, {0, 3}, {2, 4}, {0, 5}}) {
    jobs.push_back(std::make_unique<Ranked>(priority, name));
  }
  std::vector<int> order;
  for (const auto& job : JobList(std::move(jobs))) order.push_back(dynamic_cast<const Ranked&>(*job).name);
  // Priority 2 comes first, then the three zeros in the order they were given (1, 3, 5), then -1.
  EXPECT_THAT(order, testing::ElementsAre(4, 1, 3, 5, 2));
}

using JobSystemTest = test::FrameworkTest;

TEST_F(JobSystemTest, WorksOnceAFrameFromTheLaunchOn) {
  Launch();
  Ticker ticker;
  EXPECT_THAT([&] { JobSystem::Subscribe<VisibilitySpecifiedJob>(ticker); },
              testing::ThrowsMessage<std::runtime_error>("Job is not found"));
  JobSystem::Subscribe<SelfUpdateJob>(ticker);
  Step(3);
  JobSystem::Unsubscribe(ticker);
  Step();
  EXPECT_EQ(ticker.updates, 3);
}

}  // namespace
}  // namespace Ondrix::Jobs
