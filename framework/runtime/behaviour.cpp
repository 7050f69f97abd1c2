/*
 * Carries a component through its life: registration in the shared context, creation, subscription
 * to updates and UI refresh, and one removal from them all. Registration comes either from the
 * launch, which also reaches inactive objects, or from Awake, and _registered lets only the first
 * through. Kill and OnDestroy both lead to OnKill, and killed_ keeps its cleanup to one run.
 */
#include "framework/runtime/behaviour.h"

#include "framework/runtime/jobs/job_system.h"
#include "framework/runtime/jobs/self_update_job.h"
#include "framework/runtime/ui_refresh.h"
#include "platform/scene/scene.h"

namespace Ondrix {

void Behaviour::ContextTag::Describe(Type<ContextTag>& type) {
  type.Field("ID", &ContextTag::ID).Field("registerOnLaunch", &ContextTag::registerOnLaunch);
}

void Behaviour::Describe(Type<Behaviour>& type) {
  type.Base<BaseBehaviour>().Field("contextTag", &Behaviour::contextTag);
}

ContentManager::LiveContext& Behaviour::behaviourContext() {
  static ContentManager::LiveContext context;
  return context;
}

void Behaviour::InitializeOnLoad() {
  std::vector<Ref<Behaviour>> marked = scene::FindComponents<Behaviour>(Inactive::Include);
  std::erase_if(marked, [](Ref<Behaviour> behaviour) { return !behaviour->contextTag.registerOnLaunch; });
  // In two passes, so that each can find the others as it initialises.
  for (const Ref<Behaviour>& behaviour : marked) behaviour->Register(false);
  for (const Ref<Behaviour>& behaviour : marked) behaviour->Initialize();
}

void Behaviour::Register(bool initialize) {
  if (!std::exchange(_registered, true)) behaviourContext().Add(this, initialize);
}

void Behaviour::Awake() {
  Register(true);
  OnCreate();
  // OnCreate may have killed it; subscribing now would leave a dead component in the job.
  if (killed_) return;
  if (dynamic_cast<Jobs::ISelfUpdate*>(this)) Jobs::JobSystem::Subscribe<Jobs::SelfUpdateJob>(this);
  if (const auto refresh = Ref<UI::IUIRefresh>::Cast(this)) UI::AddRefresh(refresh);
}

void Behaviour::OnKill() {
  if (std::exchange(killed_, true)) return;
  if (const auto refresh = Ref<UI::IUIRefresh>::Cast(this)) UI::RemoveRefresh(refresh);
  Jobs::JobSystem::Unsubscribe(this);
  behaviourContext().Remove(this);
}

void Behaviour::Kill() {
  // An override of OnKill may run its own steps before the base's guard, so the flag is tested
  // here too, and again in OnDestroy.
  if (!killed_) OnKill();
  Destroy(this);
}

void Behaviour::OnDestroy() {
  if (!killed_) OnKill();
}

}  // namespace Ondrix
