#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

#include "framework/core/coroutines/coroutine_core.h"
#include "framework/core/values/krandom.h"
#include "framework/dormant/spaces/game_entity.h"
#include "framework/runtime/content/live_context.h"
#include "framework/runtime/jobs/job_list.h"
#include "framework/serialization/serializable.h"
#include "framework/ui/controls/clickables.h"

namespace Ondrix::Spaces {

class Space;

// How `Space::Create` makes a space of a class that has no default constructor, only one that takes a context. The
// type table holds one for each such class: `types.Mark(ContextConstructor::Of<Harbour>())`.
struct ContextConstructor {
  template <std::derived_from<Space> S>
  static ContextConstructor Of() {
    return {&TypeOf<S>(), [](Ref<ContentManager::LiveContext> context) -> std::unique_ptr<Space> {
              return std::make_unique<S>(context);
            }};
  }

  const TypeInfo* type;
  std::unique_ptr<Space> (*create)(Ref<ContentManager::LiveContext> context);
};

// A self-contained 2D world: the entities of its context, its own jobs, routines, clickables and generator, and one
// root object in the scene for the bodies of its items. A concrete world derives from it, describes itself with
// `Base<Space>()`, is listed in the type table, and fills itself in `Complete`.
//
// Spaces are made by type and kept for the whole process; `Destroy` only retires one. The frames come from an update
// routine on the global routine core, which works the space's routines and jobs while it is enabled.
class Space : public Object, public Serialization::ISerializable {
 public:
  // Nothing takes it.
  enum class LoadingType { Creation = 2, Deserialization = 4 };
  using Filter = std::function<bool(Space& space)>;

  static void Describe(Type<Space>& type);

  // Those made and not destroyed, in the order they were made.
  static const std::vector<Ref<Space>>& all();

  // A new, disabled space. Without a context it gets a new one of its own. Throws `std::invalid_argument` "Wrong Space
  // type" for a type that is no space, and `std::runtime_error` "Space creation is failed" when it cannot be made.
  static Ref<Space> Create(const TypeInfo* spaceType, Ref<ContentManager::LiveContext> context = {});
  template <std::derived_from<Space> S>
  static Ref<S> Create(Ref<ContentManager::LiveContext> context = {}) {
    return Create(&TypeOf<S>(), context).template As<S>();
  }

  // Enables the first space of the type, or else makes one, runs its `Creation` and then enables it. A routine on the
  // global core, whose first step is taken at once; it logs a wrong type.
  static void Show(const TypeInfo* spaceType);
  template <std::derived_from<Space> S>
  static void Show() {
    Show(&TypeOf<S>());
  }
  // Disables the first space of the type. Throws for a wrong type, like `Create`.
  static void Hide(const TypeInfo* spaceType);
  template <std::derived_from<Space> S>
  static void Hide() {
    Hide(&TypeOf<S>());
  }

  // Offers every space, and then each one made later, until the filter takes one.
  static void CatchSpace(Filter filter);
  // Without a filter it takes the first `S`.
  template <std::derived_from<Space> S>
  static void CatchSpace(std::function<bool(S& space)> filter) {
    CatchSpace([filter = std::move(filter)](Space& space) {
      S* wanted = dynamic_cast<S*>(&space);
      return wanted && (!filter || filter(*wanted));
    });
  }
  template <std::derived_from<Space> S>
  static void BlindCatchSpace(std::function<void(S& space)> action) {
    if (!action) return;
    CatchSpace([action = std::move(action)](Space& space) {
      S* wanted = dynamic_cast<S*>(&space);
      if (wanted) action(*wanted);
      return wanted != nullptr;
    });
  }

  ~Space() override;

  Ref<ContentManager::LiveContext> context() const { return context_; }
  // The space is the argument of type `Space` in its context, and in no other.
  void set_context(Ref<ContentManager::LiveContext> context);
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  bool destroyed() const { return destroyed_; }

  // Enables the entity, whether or not the space is enabled. One that is in the context already is left as it is.
  void AddItem(GameEntity& entity);
  // The space keeps this one, and frees it in a frame after it has left the context, killed or removed.
  template <std::derived_from<GameEntity> E>
  Ref<E> AddItem(std::unique_ptr<E> entity) {
    E& added = *entity;
    owned_.push_back(std::move(entity));
    AddItem(static_cast<GameEntity&>(added));
    return added;
  }
  // Only an entity of this space.
  void RemoveItem(GameEntity& entity);

  // To every job that finds it suitable.
  void Subscribe(Ref<Object> subscriber);
  // To the first `J`. Throws `std::runtime_error` "Job is not found" without one.
  template <class J>
  void Subscribe(Ref<Object> subscriber) {
    jobs.Subscribe<J>(subscriber);
  }
  void Unsubscribe(Ref<Object> subscriber) { jobs.Unsubscribe(subscriber); }
  template <class J>
  J* GetJob() const {
    for (const auto& job : jobs) {
      if (auto* wanted = dynamic_cast<J*>(job.get())) return wanted;
    }
    return nullptr;
  }
  template <class J>
  std::vector<J*> GetJobs() const {
    std::vector<J*> found;
    for (const auto& job : jobs) {
      if (auto* wanted = dynamic_cast<J*>(job.get())) found.push_back(wanted);
    }
    return found;
  }

  // Offers the `T`s of the context, and then each entity that is added and is a `T`, until the catcher takes one.
  template <class T>
  void Catch(std::function<bool(Ref<T> item)> catcher) {
    for (const Ref<T>& item : context_->template GetAll<T>()) {
      if (catcher(item)) return;
    }
    Arm([catcher = std::move(catcher)](GameEntity& entity) {
      const Ref<T> item = Ref<T>::Cast(&entity);
      return item && catcher(item);
    });
  }
  // Hands over the first `T` of the context, or else the first one added later.
  template <class T>
  void BlindCatch(std::function<void(Ref<T> item)> catcher) {
    if (const Ref<T> first = context_->template Get<T>()) return catcher(first);
    Arm([catcher = std::move(catcher)](GameEntity& entity) {
      const Ref<T> item = Ref<T>::Cast(&entity);
      if (item) catcher(item);
      return static_cast<bool>(item);
    });
  }

  // Once it is made, before anyone is offered it.
  virtual void Initialize() {}
  // What `Show` runs before it enables a new space: `Complete`.
  virtual Routine Creation();
  virtual Routine Complete() = 0;
  // A space that is no longer actual is destroyed by the next `Show`, which makes a new one.
  virtual bool IsActual() const { return !destroyed_; }
  // One of each job type that is marked for spaces.
  virtual std::vector<std::unique_ptr<Jobs::IJob>> RegisterJobs();
  // Remembers the entities that were enabled, and disables them.
  virtual void OnDisable();
  virtual void OnEnable();
  // Each frame while it is enabled, after its jobs.
  virtual void OnUpdate() {}
  // Once: kills what is in the context and takes the root object away.
  virtual void Destroy();
  // The records of the context, as "objects".
  void Serialize(Serialization::Writer& writer) const override;
  // Adds what it reads: entities as items, other content to the context. The space keeps them as it keeps those it
  // is handed.
  void Deserialize(const Serialization::Reader& reader) override;

  Controls::Clickables clickables;
  Coroutines::CoroutineCore routineCore;
  Utilities::KRandom random;
  // From the highest priority to the lowest.
  Jobs::JobList jobs;
  Ref<Transform> root;
  std::vector<Ref<GameEntity>> enabledCache;
  Event<GameEntity&> onAddItem;

 protected:
  Space() = default;
  explicit Space(Ref<ContentManager::LiveContext> context) { set_context(context); }

 private:
  // Waits for an entity that `offer` takes.
  class Catcher final : public Object {
   public:
    explicit Catcher(std::function<bool(GameEntity&)> offer) : offer_(std::move(offer)) {}

    bool isDone() const { return isDone_; }
    void Offer(GameEntity& entity);

   private:
    std::function<bool(GameEntity&)> offer_;
    bool isDone_ = false;
  };

  static Routine Showing(const TypeInfo* spaceType);
  static Ref<Space> FindFirst(const TypeInfo& spaceType);
  Routine SpaceUpdate();

  void Arm(std::function<bool(GameEntity&)> offer);
  // Frees what has left, in a frame after it left, when nothing of it can be running.
  void ReleaseLeftovers();

  const TypeInfo* type_ = nullptr;
  Ref<ContentManager::LiveContext> context_;
  std::unique_ptr<ContentManager::LiveContext> ownContext_;
  std::vector<std::unique_ptr<Object>> owned_;
  std::vector<std::unique_ptr<Catcher>> catchers_;
  bool enabled_ = false;
  bool destroyed_ = false;
};

}  // namespace Ondrix::Spaces
