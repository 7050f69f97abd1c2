/*
 * Holds an item's state behind one lock and ties the life of its body to the item's own. Joining a
 * space emits the body, scales it, announces it and then subscribes the item to the jobs; enabling
 * and disabling switch the body's object, and leaving or dying disposes of it. The setters here
 * change only the stored state and do not touch the body, so something else must carry place and
 * angle across, as SpaceLinkerJob does.
 */
#include "framework/dormant/spaces/space_physical_item.h"

#include "framework/dormant/spaces/space.h"
#include "framework/dormant/spaces/visibility_job.h"
#include "framework/runtime/content/asset_manager.h"
#include "framework/runtime/jobs/self_update_job.h"
#include "framework/serialization/reader.h"
#include "framework/serialization/writer.h"
#include "platform/content/type.h"
#include "platform/scene/transform.h"

namespace Ondrix::Spaces {

void SpacePhysicalItem::Describe(Type<SpacePhysicalItem>& type) { type.Base<GameEntity>(); }

Vector2 SpacePhysicalItem::position() const { return Locked(position_); }

void SpacePhysicalItem::set_position(Vector2 position) {
  const std::lock_guard lock(locker);
  position_ = position;
  // Handlers run with the lock held, so other threads that touch the item wait until they finish.
  onChangePosition(*this);
}

Vector2 SpacePhysicalItem::velocity() const { return Locked(velocity_); }

void SpacePhysicalItem::set_velocity(Vector2 velocity) {
  const std::lock_guard lock(locker);
  velocity_ = velocity;
}

float SpacePhysicalItem::size() const { return Locked(size_); }

void SpacePhysicalItem::set_size(float size) {
  const std::lock_guard lock(locker);
  size_ = size;
}

float SpacePhysicalItem::direction() const { return Locked(direction_); }

void SpacePhysicalItem::set_direction(float direction) {
  const std::lock_guard lock(locker);
  direction_ = direction;
}

Ref<SpaceMonitorObject> SpacePhysicalItem::EmitBody() {
  return ContentManager::AssetManager::Emit<SpaceMonitorObject>(bodyName, context);
}

void SpacePhysicalItem::OnEnable() {
  GameEntity::OnEnable();
  if (SpaceMonitorObject::IsLive(body)) body->object().SetActive(true);
  // Repeats the last known state to the subclass's overrides; isVisible_ starts true, so an item
  // not yet judged is told that it is visible.
  if (dynamic_cast<Jobs::IVisibilitySpecified*>(this)) isVisible_ ? OnVisible() : OnInvisible();
}

void SpacePhysicalItem::OnDisable() {
  GameEntity::OnDisable();
  if (SpaceMonitorObject::IsLive(body)) body->object().SetActive(false);
}

void SpacePhysicalItem::Serialize(Serialization::Writer& writer) const {
  GameEntity::Serialize(writer);
  // Velocity and size are not saved here.
  if (!bodyName.empty()) writer.Write("body", bodyName);
  if (position_ != Vector2(0)) writer.Write("position", position_);
  if (direction_ != 0) writer.Write("direction", direction_);
}

void SpacePhysicalItem::Deserialize(const Serialization::Reader& reader) {
  GameEntity::Deserialize(reader);
  reader.Read("body", bodyName);
  reader.Read("position", position_);
  reader.Read("direction", direction_);
}

void SpacePhysicalItem::OnKill() {
  if (SpaceMonitorObject::IsLive(body)) body->Destroying();
  GameEntity::OnKill();
}

void SpacePhysicalItem::OnAddToSpace(Space& space) {
  GameEntity::OnAddToSpace(space);
  if (!bodyName.empty()) body = EmitBody();
  if (SpaceMonitorObject::IsLive(body)) {
    body->transform().SetParent(space.root, true);
    body->transform().set_localScale(Vector3(size()));
    onEmitBody.Invoke(body);
  }
  // Into every job that takes it, but a self-updating item is in its job already: the entity base put it there.
  const bool isSubscribed = dynamic_cast<Jobs::ISelfUpdate*>(this);
  for (const auto& job : space.jobs) {
    if (isSubscribed && dynamic_cast<Jobs::SelfUpdateJob*>(job.get())) continue;
    // The body is emitted before this because IsSuitable can already act on the item:
    // VisibilitySpecifiedJob calls OnVisible or OnInvisible from it once it has a camera.
    if (job->IsSuitable(this)) job->Subscribe(this);
  }
}

void SpacePhysicalItem::OnRemoveFromSpace(Space& space) {
  GameEntity::OnRemoveFromSpace(space);
  onRemoveFromSpace();
  // The handlers above still find the body. It ends through Kill, not Destroying, so a subclass's
  // own Destroying does not run on a mere removal.
  if (SpaceMonitorObject::IsLive(body)) body->Kill();
}

void SpacePhysicalItemLinked::Describe(Type<SpacePhysicalItemLinked>& type) {
  type.Base<SpacePhysicalItem>().Base<Jobs::ISelfUpdate>();
}

void SpacePhysicalItemLinked::UpdateFrame(Jobs::Updater& updater) {
  if (!link || !link->IsAlive()) return;
  link->SureToUpdate(updater);
  set_position(link->position());
  // SpaceLinkerJob adds velocity times frame time to the items it holds, so an equal velocity
  // keeps the two together after this copy.
  set_velocity(link->velocity());
}

}  // namespace Ondrix::Spaces
