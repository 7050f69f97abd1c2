/*
 * Each pass advances the moving items by velocity times frame time, through set_position so that
 * its events are still raised, then copies place and angle to the body's transform. Items without
 * a live body are only flagged in the loop and erased after it, since erasing inside would upset
 * the iteration.
 */
#include "framework/dormant/spaces/space_linker_job.h"

#include "platform/content/type.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace Ondrix::Spaces {

void SpaceLinkerJob::Describe(Type<SpaceLinkerJob>& type) { type.Base<Jobs::IJob>().Base<ISpaceJob>(); }

void SpaceLinkerJob::ToWork() {
  for (const Ref<SpacePhysicalItem>& subscriber : subscribers) {
    SpacePhysicalItem* item = subscriber.get();
    if (!item || !SpaceMonitorObject::IsLive(item->body)) {
      vacuum = true;
      continue;
    }
    if (const Vector2 velocity = item->velocity(); velocity != Vector2(0)) {
      item->set_position(item->position() + velocity * time::delta());
    }
    Transform& body = item->body->transform();
    const Vector2 position = item->position();
    body.set_position({position.x, position.y, 0});
    if (body.localEulerAngles().z != item->direction()) {
      body.set_localEulerAngles({0, 0, item->direction()});
      // Keeps the angle as the transform reports it, so that the next pass compares like with
      // like.
      item->set_direction(body.localEulerAngles().z);
    }
  }
  if (!std::exchange(vacuum, false)) return;
  std::erase_if(subscribers,
                [](const Ref<SpacePhysicalItem>& item) { return !item || !SpaceMonitorObject::IsLive(item->body); });
}

}  // namespace Ondrix::Spaces
