#pragma once

#include <vector>

#include "framework/core/delayed_access.h"
#include "framework/runtime/jobs/job.h"

namespace Ondrix::Jobs {

class IVisibilitySpecified {
 public:
  virtual ~IVisibilitySpecified() = default;

  virtual bool isVisible() const = 0;
  virtual void OnVisible() = 0;
  virtual void OnInvisible() = 0;
  virtual float GetVisibleSize() const = 0;
};

class IVisibilitySpecifiedCamera {
 public:
  virtual ~IVisibilitySpecifiedCamera() = default;

  virtual Vector2 position() const = 0;
  virtual float viewSize() const = 0;
};

// Tells the physical items of a space when they come near its camera's view, and when they leave it.
class VisibilitySpecifiedJob : public Job<IVisibilitySpecified>, public ICatchJob, public Spaces::ISpaceJob {
 public:
  static void Describe(Type<VisibilitySpecifiedJob>& type);

  // Once there is a camera, this also decides the subscriber's visibility.
  bool IsSuitable(Ref<Object> subscriber) override;
  // The job must live as long as the space.
  void CatchInSpace(Spaces::Space& space) override;

 private:
  void ToWork() override;
  void OnUnsubscribe(Ref<IVisibilitySpecified> subscriber) override;

  bool IsVisibleInMemory(Ref<IVisibilitySpecified> item) const;
  bool IsVisibleInReal(Ref<IVisibilitySpecified> item, bool inMemory) const;
  void SetVisibility(Ref<IVisibilitySpecified> subscriber, bool value);

  std::vector<Ref<IVisibilitySpecified>> visible_;
  Ref<IVisibilitySpecifiedCamera> camera_;
  float camSize_ = 0;
  Utilities::DelayedAccess access_{1.0f / 15};
};

}  // namespace Ondrix::Jobs
