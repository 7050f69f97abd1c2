/*
 * Updates an object ahead of its turn; equal pass numbers mean that it has already been updated in
 * this pass.
 */
#include "framework/runtime/jobs/self_update.h"

#include "framework/runtime/game_time.h"

namespace Ondrix::Jobs {

float Updater::deltaTime() const { return GameTime::DeltaTime(); }

void UpdateState::SureToUpdate(Updater& updater) {
  auto* self = dynamic_cast<ISelfUpdate*>(this);
  if (!self || updateID == updater.frameID) return;
  self->UpdateFrame(updater);
  updateID = updater.frameID;
}

}  // namespace Ondrix::Jobs
