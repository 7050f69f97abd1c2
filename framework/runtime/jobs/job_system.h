#pragma once

#include "framework/runtime/jobs/job_list.h"

// The jobs of the process. They work once a frame from the launch on.
namespace Ondrix::Jobs::JobSystem {

const JobList& jobs();

// A launch method, for the launch thread.
void Initialize();

template <class J>
void Subscribe(Ref<Object> subscriber) {
  jobs().Subscribe<J>(subscriber);
}
inline void Unsubscribe(Ref<Object> subscriber) { jobs().Unsubscribe(subscriber); }

}  // namespace Ondrix::Jobs::JobSystem
