/*
 * Passes a component's questions on to its object and keeps handles to the routines it started.
 * Which callbacks follow from a change of `enabled` is left to `Lifecycle`, and only once the
 * component is loaded.
 */
#include "platform/scene/component.h"

#include "platform/scene/lifecycle.h"
#include "platform/scene/scheduler.h"

namespace platform {

void Component::Describe(Type<Component>& type) { type.Field("enabled", &Component::enabled, &Component::set_enabled); }

Transform& Component::transform() const { return object_->transform(); }

const std::string& Component::name() const { return object_->name; }

void Component::set_enabled(bool enabled) {
  enabled_ = enabled;
  if (isLoaded_) Lifecycle::RefreshActivity(*this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
  // `Finalize` stops the routines just once, so a later one would be left running.
  if (isFinalized_) return {};
  if (!object_->activeInHierarchy()) {
    log::Error("'" + object_->Path() + "' is inactive and cannot start a routine; activate it first");
    return {};
  }
  return scheduler::Start(std::move(routine), routines_);
}

void Component::StopAllRoutines() {
  // Ending a routine runs the destructors of its locals, which may start or stop others.
  while (!routines_.empty()) {
    // Out of the list before `Stop`, so a nested call cannot meet the same handle again.
    const RoutineHandle routine = std::move(routines_.back());
    routines_.pop_back();
    routine.Stop();
  }
}

Ref<Component> Component::SiblingAt(std::size_t index) const {
  return index < object_->componentCount() ? &object_->component(index) : nullptr;
}

}  // namespace platform
