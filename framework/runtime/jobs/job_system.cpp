#include "framework/runtime/jobs/job_system.h"

#include "framework/core/coroutines/global_coroutine.h"
#include "framework/runtime/jobs/self_update_job.h"

namespace Ondrix::Jobs::JobSystem {
namespace {

JobList RegisterJobs() {
  std::vector<std::unique_ptr<IJob>> jobs;
  jobs.push_back(std::make_unique<SelfUpdateJob>());
  return JobList(std::move(jobs));
}

Routine DoJob() {
  while (true) {
    co_yield NextFrame();
    for (const auto& job : jobs()) job->Do();
  }
}

}  // namespace

const JobList& jobs() {
  static const JobList list = RegisterJobs();
  return list;
}

void Initialize() {
  Coroutines::GlobalCoroutine::ExecuteInMainThread([] { Coroutines::GlobalCoroutine::Run(DoJob()); }, true);
}

}  // namespace Ondrix::Jobs::JobSystem
