#pragma once

#include <limits>

#include "framework/runtime/jobs/job.h"
#include "framework/runtime/jobs/self_update.h"

namespace Ondrix::Jobs {

// Calls `UpdateFrame` of each ready subscriber, at most once a pass.
class SelfUpdateJob : public Job<ISelfUpdate>, public Spaces::ISpaceJob {
 public:
  static void Describe(Type<SelfUpdateJob>& type);

  void Do() override;
  int GetPriority() const override { return Job::GetPriority() - 1; }

 private:
  void ToWork() override;

  Updater updater_;
  int frameID_ = std::numeric_limits<int>::min();
};

}  // namespace Ondrix::Jobs
