/*
 * Keeps a list of the items in view and tells them through OnVisible and OnInvisible. The camera
 * is caught from the space, and until then nothing is judged. After that an item is judged on
 * subscribing, when a camera is caught and in the periodic pass; all three go through
 * SetVisibility, which keeps the list and the callbacks in step.
 */
#include "framework/dormant/spaces/visibility_job.h"

#include <cmath>

#include "framework/dormant/spaces/space.h"
#include "framework/dormant/spaces/space_physical_item.h"
#include "platform/content/type.h"

namespace Ondrix::Jobs {
namespace {

// They differ so that an item at the edge does not flicker.
constexpr float kEnterMargin = 1.1f;
constexpr float kLeaveMargin = 1.2f;

}  // namespace

void VisibilitySpecifiedJob::Describe(Type<VisibilitySpecifiedJob>& type) {
  type.Base<IJob>().Base<ICatchJob>().Base<Spaces::ISpaceJob>();
}

bool VisibilitySpecifiedJob::IsSuitable(Ref<Object> subscriber) {
  const auto item = subscriber.As<IVisibilitySpecified>();
  if (!item || !subscriber.As<Spaces::SpacePhysicalItem>()) return false;
  if (camera_) SetVisibility(item, IsVisibleInReal(item, false));
  return true;
}

void VisibilitySpecifiedJob::CatchInSpace(Spaces::Space& space) {
  space.Catch<IVisibilitySpecifiedCamera>([this](Ref<IVisibilitySpecifiedCamera> camera) {
    camera_ = camera;
    // Iterates over a copy, since a callback may change the subscriptions.
    for (const Ref<IVisibilitySpecified>& item : std::vector(subscribers)) {
      if (item) SetVisibility(item, IsVisibleInReal(item, false));
    }
    return true;
  });
}

void VisibilitySpecifiedJob::ToWork() {
  if (!camera_ || subscribers.empty() || !access_.GetAccess()) return;
  camSize_ = camera_->viewSize();
  for (const Ref<IVisibilitySpecified>& item : subscribers) {
    const bool inMemory = IsVisibleInMemory(item);
    if (item && IsVisibleInReal(item, inMemory) != inMemory) SetVisibility(item, !inMemory);
  }
}

void VisibilitySpecifiedJob::OnUnsubscribe(Ref<IVisibilitySpecified> subscriber) { std::erase(visible_, subscriber); }

bool VisibilitySpecifiedJob::IsVisibleInMemory(Ref<IVisibilitySpecified> item) const {
  return std::ranges::find(visible_, item) != visible_.end();
}

bool VisibilitySpecifiedJob::IsVisibleInReal(Ref<IVisibilitySpecified> item, bool inMemory) const {
  // With camSize_ 10 and a visible size of 1, an item enters within 12.1 units and leaves at 13.2.
  const float distance = (inMemory ? kLeaveMargin : kEnterMargin) * (camSize_ + item->GetVisibleSize());
  const Vector2 offset = item.As<Spaces::SpacePhysicalItem>()->position() - camera_->position();
  // One distance serves both axes, so the region is a square whatever the screen's shape.
  return std::abs(offset.x) < distance && std::abs(offset.y) < distance;
}

void VisibilitySpecifiedJob::SetVisibility(Ref<IVisibilitySpecified> subscriber, bool value) {
  // Erasing first keeps an item from being listed twice when it is found visible again.
  std::erase(visible_, subscriber);
  if (value) {
    visible_.push_back(subscriber);
    subscriber->OnVisible();
  } else {
    subscriber->OnInvisible();
  }
}

}  // namespace Ondrix::Jobs
