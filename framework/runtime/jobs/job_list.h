#pragma once

#include <memory>
#include <stdexcept>
#include <vector>

#include "framework/runtime/jobs/job.h"

namespace Ondrix::Jobs {

// The jobs of the process or of one space, from the highest priority to the lowest; equal ones keep their order.
class JobList {
 public:
  explicit JobList(std::vector<std::unique_ptr<IJob>> jobs = {}) : jobs_(std::move(jobs)) {
    // A stable insertion sort: std::stable_sort warns of a deprecated buffer here, and the lists are short.
    for (auto job = jobs_.begin(); job != jobs_.end(); ++job) {
      const auto place =
          std::ranges::upper_bound(jobs_.begin(), job, (*job)->GetPriority(), std::greater(), &IJob::GetPriority);
      std::rotate(place, job, job + 1);
    }
  }

  auto begin() const { return jobs_.begin(); }
  auto end() const { return jobs_.end(); }

  // To the first job that is a `J`.
  template <class J>
  void Subscribe(Ref<Object> subscriber) const {
    for (const auto& job : jobs_) {
      if (dynamic_cast<J*>(job.get())) return job->Subscribe(subscriber);
    }
    throw std::runtime_error("Job is not found");
  }

  void Unsubscribe(Ref<Object> subscriber) const {
    for (const auto& job : jobs_) job->Unsubscribe(subscriber);
  }

 private:
  std::vector<std::unique_ptr<IJob>> jobs_;
};

}  // namespace Ondrix::Jobs
