#pragma once

#include <algorithm>
#include <vector>

#include "framework/core/code_locker.h"
#include "framework/vocabulary.h"

namespace Ondrix::ContentManager {
class LiveContext;
}
namespace Ondrix::Spaces {
class Space;
}

namespace Ondrix::Jobs {

// Works on all its subscribers once a frame.
class IJob {
 public:
  virtual ~IJob() = default;

  virtual void Do() = 0;
  virtual void Subscribe(Ref<Object> subscriber) = 0;
  virtual void Unsubscribe(Ref<Object> subscriber) = 0;
  // Higher ones work first.
  virtual int GetPriority() const = 0;
  // For a space that picks the jobs of an item. `Subscribe` does not ask.
  virtual bool IsSuitable(Ref<Object> subscriber) = 0;

  // Set for the jobs of a space.
  Ref<ContentManager::LiveContext> context;
};

// A job that is told of the space that registers it.
class ICatchJob : public virtual IJob {
 public:
  virtual void CatchInSpace(Spaces::Space& space) = 0;
};

// A subscriber that may refuse a job.
class IJobFiltured {
 public:
  virtual ~IJobFiltured() = default;

  virtual bool IsSuitableForJob(const IJob& job) const = 0;
};

// What every `Job` does, whatever its kind of subscriber. Requests may come from any thread: those made during a pass
// are applied at its end, in order. A failure in the work or in a hook is dropped.
class JobBase : public virtual IJob {
 public:
  void Do() override;
  void Subscribe(Ref<Object> subscriber) final { Request({DelayedAction::Kind::SubscribeAction, subscriber}); }
  void Unsubscribe(Ref<Object> subscriber) final { Request({DelayedAction::Kind::UnsubscribeAction, subscriber}); }
  int GetPriority() const override { return 0; }

 protected:
  virtual void ToWork() = 0;

 private:
  struct DelayedAction {
    enum class Kind { SubscribeAction, UnsubscribeAction };

    Kind kind;
    Ref<Object> target;
  };

  virtual void _Subscribe(Ref<Object> subscriber) = 0;
  virtual void _Unsubscribe(Ref<Object> subscriber) = 0;

  void Request(DelayedAction action);
  void Apply(DelayedAction action);
  void ApplyQueued();

  Utilities::CodeLocker locker_;
  Utilities::CodeLocker queueLocker_;  // taken second
  std::vector<DelayedAction> subscribersQueue_;
};

// A job whose subscribers are of the class or interface `S`. It ignores any others.
template <class S = Object>
class Job : public JobBase {
 public:
  bool IsSuitable(Ref<Object> subscriber) override { return static_cast<bool>(subscriber.As<S>()); }

 protected:
  // These must not subscribe to or unsubscribe from this job.
  virtual void OnSubscribe(Ref<S> /*subscriber*/) {}
  virtual void OnUnsubscribe(Ref<S> /*subscriber*/) {}

  // In the order they came. One may have been destroyed since.
  std::vector<Ref<S>> subscribers;

 private:
  void _Subscribe(Ref<Object> subscriber) final {
    const Ref<S> typed = subscriber.As<S>();
    const Ref<IJobFiltured> filter = subscriber.As<IJobFiltured>();
    if (!typed || (filter && !filter->IsSuitableForJob(*this))) return;
    subscribers.push_back(typed);
    OnSubscribe(typed);
  }

  // Goes by identity, since a queued request may outlive its target.
  void _Unsubscribe(Ref<Object> subscriber) final {
    const auto entry = std::ranges::find(subscribers, subscriber.id(), &Ref<S>::id);
    if (entry != subscribers.end()) {
      const Ref<S> typed = *entry;
      subscribers.erase(entry);
      OnUnsubscribe(typed);
    } else if (const Ref<S> stranger = subscriber.As<S>()) {
      // A job may have taken note of it in `IsSuitable`.
      OnUnsubscribe(stranger);
    }
  }
};

}  // namespace Ondrix::Jobs

namespace Ondrix::Spaces {

// Marks the jobs of which every space has one.
class ISpaceJob {
 public:
  virtual ~ISpaceJob() = default;
};

}  // namespace Ondrix::Spaces
