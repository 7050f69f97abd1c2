/*
 * Holds the process-wide job list and drives it from one endless coroutine, which waits for the
 * next frame and then runs the jobs in list order, each timed by a profiler sample. `Initialize`
 * starts that coroutine on the main thread.
 */
#include "framework/runtime/jobs/job_system.h"

#include <string>
#include <vector>

#include "framework/core/coroutines/global_coroutine.h"
#include "framework/devtools/profiler.h"
#include "framework/runtime/jobs/self_update_job.h"
#include "platform/data/strings.h"

namespace Ondrix::Jobs::JobSystem {
namespace {

JobList RegisterJobs() {
  std::vector<std::unique_ptr<IJob>> jobs;
  jobs.push_back(std::make_unique<SelfUpdateJob>());
  return JobList(std::move(jobs));
}

std::string SampleName(const IJob& job) {
  return "Global Job: " + strings::Replace(ReadableName(typeid(job)), "::", ".");
}

Routine DoJob() {
  // Named once, so that a pass allocates nothing.
  std::vector<std::string> samples;
  // The loop below pairs names with jobs by position, which works because the list does not change
  // once it is built.
  for (const auto& job : jobs()) samples.push_back(SampleName(*job));
  while (true) {
    co_yield NextFrame();
    auto sample = samples.begin();
    for (const auto& job : jobs()) {
      const Profiling::ProfilerSample timing = Profiling::ProfilerSample::Start(*sample++);
      job->Do();
      timing.Dispose();
    }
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
