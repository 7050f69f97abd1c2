/*
 * Runs update passes over the subscribers, again within the same frame while one of them sets
 * `repeate`. Each pass has its own number, by which a subscriber that is already up to date is
 * skipped.
 */
#include "framework/runtime/jobs/self_update_job.h"

#include "platform/content/type.h"

namespace Ondrix::Jobs {

void SelfUpdateJob::Describe(Type<SelfUpdateJob>& type) { type.Base<IJob>().Base<Spaces::ISpaceJob>(); }

void SelfUpdateJob::Do() {
  do {
    updater_.repeate = false;
    Job::Do();
  } while (updater_.repeate);
}

void SelfUpdateJob::ToWork() {
  // Adds in unsigned, since signed overflow is undefined; the largest int is followed by the
  // smallest.
  frameID_ = static_cast<int>(static_cast<unsigned>(frameID_) + 1);
  for (const Ref<ISelfUpdate>& entry : subscribers) {
    ISelfUpdate* subscriber = entry.get();
    if (!subscriber || !subscriber->readyForUpdate() || subscriber->updateID == frameID_) continue;
    updater_.frameID = frameID_;
    subscriber->UpdateFrame(updater_);
    // Nothing defers the end of a plain object.
    if (entry) subscriber->updateID = frameID_;
  }
}

}  // namespace Ondrix::Jobs
