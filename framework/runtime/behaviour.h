#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/runtime/base_behaviour.h"
#include "framework/runtime/content/live_context.h"
#include "framework/runtime/jobs/self_update.h"

namespace Ondrix {

// A component that can be looked up from its waking to its end. Meanwhile an `ISelfUpdate` is in the self-update job,
// and an `IUIRefresh` in the refresh registry.
class Behaviour : public BaseBehaviour, public ContentManager::ILiveContexted, public virtual Jobs::UpdateState {
 public:
  struct ContextTag {
    static void Describe(Type<ContextTag>& type);

    std::string ID;
    // In the first scene the launch registers it, even on an inactive object.
    bool registerOnLaunch = false;
  };

  static constexpr int INITIALIZATION_ORDER = -100;

  static void Describe(Type<Behaviour>& type);
  static ContentManager::LiveContext& behaviourContext();
  static void InitializeOnLoad();

  template <std::derived_from<Behaviour> B>
  static Ref<B> Find(const ContentManager::Condition<B>& predicate = {}) {
    return behaviourContext().Get<B>(predicate);
  }
  template <std::derived_from<Behaviour> B>
  static std::vector<Ref<B>> FindAll(const ContentManager::Condition<B>& predicate = {}) {
    return behaviourContext().GetAll<B>(predicate);
  }
  template <std::derived_from<Behaviour> B>
  static Ref<B> GetByID(std::string_view id) {
    return Find<B>([id](B& behaviour) { return behaviour.contextTag.ID == id; });
  }
  template <std::derived_from<Behaviour> B>
  static std::vector<Ref<B>> GetAllByID(std::string_view id) {
    return FindAll<B>([id](B& behaviour) { return behaviour.contextTag.ID == id; });
  }

  // At registration. For one that is marked and has already woken, the launch calls it a second time.
  void Initialize() override {}
  // On waking, after registration.
  virtual void OnCreate() {}
  // Once, when it is killed or destroyed. An override calls the base.
  virtual void OnKill();

  // Destroys the component, not its object.
  void Kill() final;
  bool EqualContent(Ref<ILiveContexted> other) const final { return other == this; }

  bool readyForUpdate() const final { return isActiveAndEnabled(); }
  void set_readyForUpdate(bool isReady) final { set_enabled(isReady); }
  void MakeUnupdated() final { updateID = -1; }

  void Awake() final;
  void OnDestroy() final;

  ContextTag contextTag;

 protected:
  Behaviour() = default;

 private:
  void Register(bool initialize);

  bool _registered = false;
  bool killed_ = false;
};

}  // namespace Ondrix
