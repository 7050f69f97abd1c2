#pragma once

#include "framework/dormant/spaces/space_physical_item.h"
#include "framework/runtime/jobs/job.h"

namespace Ondrix::Spaces {

// Moves the items of a space by their velocity and puts their bodies where they are, after the other jobs. An item
// whose body is gone is dropped.
class SpaceLinkerJob : public Jobs::Job<SpacePhysicalItem>, public ISpaceJob {
 public:
  static void Describe(Type<SpaceLinkerJob>& type);

  int GetPriority() const override { return -1000; }

  // A subscriber without a body was met in this pass.
  bool vacuum = false;

 private:
  void ToWork() override;
};

}  // namespace Ondrix::Spaces
