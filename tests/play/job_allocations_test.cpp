/*
 * Checks that repeated passes of the job reach a subscribed entity each time without allocating
 * memory.
 */
#include <gtest/gtest.h>

#include "framework/dormant/spaces/game_entity.h"
#include "framework/runtime/jobs/self_update_job.h"
#include "tools/driver/allocations.h"

namespace Ondrix::Jobs {
namespace {

struct Walker : GameEntity, ISelfUpdate {
  void UpdateFrame(Updater&) override { ++steps; }

  int steps = 0;
};

TEST(JobAllocationsTest, APassAllocatesNothing) {
  SelfUpdateJob job;
  Walker walker;
  walker.set_enabled(true);
  job.Subscribe(walker);

  // Read after the subscription, so that whatever joining the job allocates is left out and the
  // passes alone are measured.
  const std::int64_t before = driver::allocationCount();
  job.Do();
  job.Do();
  EXPECT_EQ(driver::allocationCount(), before);
  EXPECT_EQ(walker.steps, 2);
}

}  // namespace
}  // namespace Ondrix::Jobs
