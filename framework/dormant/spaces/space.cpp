/*
 * Keeps the process's spaces and takes each through creation, frames and retirement. `Create`
 * builds the object, gives it a context, jobs and a root, starts its frame routine and offers it
 * to the waiting filters; it starts disabled, and `Show` enables it after `Creation`. Entities
 * enter through `AddItem`, which lets the jobs and then the catchers know of them. Objects the
 * space owns are freed by the frame routine once they have left the context. `Destroy` unlists a
 * space but leaves the object in memory.
 */
#include "framework/dormant/spaces/space.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>

#include "framework/core/coroutines/global_coroutine.h"
#include "framework/runtime/jobs/job_utility.h"
#include "framework/runtime/ui_refresh.h"
#include "framework/serialization/reader.h"
#include "framework/serialization/writer.h"
#include "platform/content/type_table.h"
#include "platform/scene/scene_object.h"

namespace Ondrix::Spaces {
namespace {

using ContentManager::ILiveContexted;
using ContentManager::LiveContext;

// Every space that was ever made. They live as long as the process, so that a reference to one never dangles.
std::vector<std::unique_ptr<Space>>& made() {
  static std::vector<std::unique_ptr<Space>> spaces;
  return spaces;
}

std::vector<Ref<Space>>& registry() {
  static std::vector<Ref<Space>> spaces;
  return spaces;
}

std::vector<Space::Filter>& catchers() {
  static std::vector<Space::Filter> filters;
  return filters;
}

const TypeInfo& SpaceType(const TypeInfo* type) {
  if (!type || !type->DerivesFrom(typeid(Space))) throw std::invalid_argument("Wrong Space type");
  return *type;
}

std::unique_ptr<Space> Make(const TypeInfo& type, Ref<LiveContext> context) {
  // Without a space from here, the marked constructors are searched for exactly this type; one for
  // a base class does not count. The context may still be null, as `Create` makes the space's own
  // one afterwards.
  if (std::unique_ptr<Space> space = type.Create<Space>()) return space;
  for (const ContextConstructor& constructor : TypeTable::Instance().Marked<ContextConstructor>()) {
    if (constructor.type == &type) return constructor.create(context);
  }
  throw std::runtime_error("Space creation is failed");
}

}  // namespace

void Space::Describe(Type<Space>& type) { type.Base<Serialization::ISerializable>(); }

const std::vector<Ref<Space>>& Space::all() { return registry(); }

Ref<Space> Space::Create(const TypeInfo* spaceType, Ref<LiveContext> context) {
  const TypeInfo& type = SpaceType(spaceType);
  std::unique_ptr<Space> made = Make(type, context);
  Space& space = *made;
  Spaces::made().push_back(std::move(made));

  space.type_ = &type;
  if (!context) {
    space.ownContext_ = std::make_unique<LiveContext>();
    context = space.ownContext_.get();
  }
  // Must come before `RegisterJobs`, which hands the context to each job.
  space.set_context(context);
  space.random = Utilities::KRandom();
  space.jobs = Jobs::JobList(space.RegisterJobs());
  space.root = SceneObject::Create(fmt::format("ROOT: {0} ({1})", type.name(), context.id().slot))->transform();
  registry().push_back(space);
  Coroutines::GlobalCoroutine::Run(space.SpaceUpdate());

  space.Initialize();
  for (const auto& job : space.jobs) {
    if (auto* catching = dynamic_cast<Jobs::ICatchJob*>(job.get())) catching->CatchInSpace(space);
  }
  if (const auto refresh = Ref<UI::IUIRefresh>::Cast(&space)) UI::AddRefresh(refresh);

  std::vector<Filter> waiting = std::exchange(catchers(), {});
  // A filter that takes the space is dropped. With A, B and C waiting, if B takes it and A leaves
  // a new filter D waiting meanwhile, the list ends as A, C, D.
  std::erase_if(waiting, [&](const Filter& filter) { return filter(space); });
  // A filter may have asked for another space meanwhile.
  catchers().insert(catchers().begin(), waiting.begin(), waiting.end());
  return space;
}

void Space::Show(const TypeInfo* spaceType) { Coroutines::GlobalCoroutine::Run(Showing(spaceType)); }

void Space::Hide(const TypeInfo* spaceType) {
  const Ref<Space> space = FindFirst(SpaceType(spaceType));
  if (space && space->enabled()) space->set_enabled(false);
}

void Space::CatchSpace(Filter filter) {
  if (!filter) return;
  // Walks a copy, as a filter may make or destroy spaces and so change the registry.
  for (const Ref<Space>& space : std::vector(registry())) {
    if (filter(*space)) return;
  }
  catchers().push_back(std::move(filter));
}

Space::~Space() {
  // Their frames may name what the space owns.
  routineCore.Shutdown();
}

void Space::set_context(Ref<LiveContext> context) {
  if (context == context_) return;
  if (context_) context_->RemoveArgument(this);
  context_ = context;
  if (context_) context_->SetArgument<Space>(this);
}

void Space::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  enabled ? OnEnable() : OnDisable();
}

void Space::AddItem(GameEntity& entity) {
  if (!context_->Add(entity, true)) return;
  // Set before the hooks so that they can use it. Enabling comes last, once the jobs are
  // subscribed and the catchers have had their offer.
  entity.space = this;
  entity.OnAddToSpace(*this);
  onAddItem(entity);
  entity.set_enabled(true);
}

void Space::RemoveItem(GameEntity& entity) {
  if (entity.space != this) return;
  entity.set_enabled(false);
  entity.OnRemoveFromSpace(*this);
  context_->Remove(entity);
  entity.space = {};
}

void Space::Subscribe(Ref<Object> subscriber) {
  for (const auto& job : jobs) {
    if (job->IsSuitable(subscriber)) job->Subscribe(subscriber);
  }
}

Routine Space::Creation() { co_yield Complete(); }

std::vector<std::unique_ptr<Jobs::IJob>> Space::RegisterJobs() {
  using namespace Jobs::JobUtility;
  std::vector<std::unique_ptr<Jobs::IJob>> jobs = Emit<Jobs::IJob>(Inheritors<ISpaceJob>(AllJobs()));
  std::erase(jobs, nullptr);
  for (const auto& job : jobs) job->context = context_;
  // The sort is not stable, so jobs of equal priority have no promised order.
  std::ranges::sort(jobs, std::greater(), &Jobs::IJob::GetPriority);
  return jobs;
}

void Space::OnDisable() {
  enabled_ = false;
  if (root) root->object().SetActive(false);
  enabledCache.clear();
  // Collected before any is disabled: if the hook of A also disables B, B is still on the list and
  // comes back with `OnEnable`. One that was disabled beforehand stays so.
  for (const Ref<GameEntity>& entity : context_->GetAll<GameEntity>()) {
    if (entity->enabled()) enabledCache.push_back(entity);
  }
  for (const Ref<GameEntity>& entity : enabledCache) entity->set_enabled(false);
}

void Space::OnEnable() {
  enabled_ = true;
  if (root) root->object().SetActive(true);
  for (const Ref<GameEntity>& entity : std::exchange(enabledCache, {})) {
    if (entity) entity->set_enabled(true);
  }
}

void Space::Destroy() {
  // Set first, so that a hook which destroys the space again returns here, and the frame routine
  // ends at its next check.
  if (std::exchange(destroyed_, true)) return;
  if (const auto refresh = Ref<UI::IUIRefresh>::Cast(this)) UI::RemoveRefresh(refresh);
  context_->KillEverything();
  for (const Ref<GameEntity>& entity : context_->GetAll<GameEntity>()) RemoveItem(*entity);
  std::erase(registry(), this);
  if (root) platform::Destroy(&root->object());
}

void Space::Serialize(Serialization::Writer& writer) const {
  std::vector<const Serialization::ISerializable*> objects;
  for (const Ref<Serialization::ISerializable>& object : context_->GetAll<Serialization::ISerializable>()) {
    objects.push_back(object.get());
  }
  writer.Write("objects", objects);
}

void Space::Deserialize(const Serialization::Reader& reader) {
  for (std::unique_ptr<Serialization::ISerializable>& record :
       reader.ReadCollection<Serialization::ISerializable>("objects")) {
    // An entity goes to `AddItem`, which keeps it and runs its hooks; other live content is kept
    // and added to the context alone. A record that is neither is freed with the collection.
    if (auto* entity = dynamic_cast<GameEntity*>(record.get())) {
      record.release();
      AddItem(std::unique_ptr<GameEntity>(entity));
    } else if (const auto content = Ref<ILiveContexted>::Cast(dynamic_cast<Object*>(record.get()))) {
      owned_.emplace_back(dynamic_cast<Object*>(record.release()));
      context_->Add(content, true);
    }
  }
}

void Space::Catcher::Offer(GameEntity& entity) {
  // A catcher that is done stays on the event until `ReleaseLeftovers`, so the flag keeps entities
  // added in between from reaching it.
  if (!isDone_ && offer_(entity)) isDone_ = true;
}

Routine Space::Showing(const TypeInfo* spaceType) {
  const TypeInfo& type = SpaceType(spaceType);
  Ref<Space> space = FindFirst(type);
  if (space && !space->IsActual()) {
    space->Destroy();
    space = {};
  }
  if (space) {
    space->set_enabled(true);
    co_return;
  }
  space = Create(&type);
  co_yield space->Creation();
  if (const auto refresh = space.As<UI::IUIRefresh>()) refresh->Refresh();
  space->set_enabled(true);
}

Ref<Space> Space::FindFirst(const TypeInfo& spaceType) {
  for (const Ref<Space>& space : registry()) {
    // Derived types match too, so asking for a base type finds the oldest listed space that
    // derives from it.
    if (space->type_->DerivesFrom(spaceType.id())) return space;
  }
  return {};
}

Routine Space::SpaceUpdate() {
  while (!destroyed_) {
    if (enabled_) {
      routineCore.Update();
      for (const auto& job : jobs) job->Do();
      OnUpdate();
    }
    co_yield NextFrame();
    // Runs for a disabled space as well, and once more after `Destroy`, before the loop sees
    // `destroyed_`.
    ReleaseLeftovers();
  }
}

void Space::Arm(std::function<bool(GameEntity&)> offer) {
  Catcher& catcher = *catchers_.emplace_back(std::make_unique<Catcher>(std::move(offer)));
  onAddItem.Add(&catcher, &Catcher::Offer);
}

void Space::ReleaseLeftovers() {
  std::erase_if(owned_, [this](const std::unique_ptr<Object>& object) {
    return !context_->Contains(Ref<ILiveContexted>::Cast(object.get()));
  });
  std::erase_if(catchers_, [this](const std::unique_ptr<Catcher>& catcher) {
    if (!catcher->isDone()) return false;
    // The event has to let go of the catcher before it is freed, or the next added entity would be
    // offered to a dangling pointer.
    onAddItem.RemoveAll(catcher.get());
    return true;
  });
}

}  // namespace Ondrix::Spaces
