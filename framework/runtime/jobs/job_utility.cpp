/*
 * Filters the type table once, at the first call, for types that derive from `IJob`, and returns
 * that same result from then on.
 */
#include "framework/runtime/jobs/job_utility.h"

#include "framework/runtime/jobs/job.h"
#include "platform/content/type_table.h"

namespace Ondrix::Jobs::JobUtility {

const Types& AllJobs() {
  static const Types allJobs = [] {
    Types types;
    for (const TypeTable::Entry& entry : TypeTable::Instance().entries()) types.push_back(entry.type);
    return Inheritors<IJob>(std::move(types));
  }();
  return allJobs;
}

}  // namespace Ondrix::Jobs::JobUtility
