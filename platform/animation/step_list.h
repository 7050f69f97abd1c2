#pragma once

#include <algorithm>
#include <vector>

#include "platform/base/log.h"
#include "platform/base/ref.h"
#include "platform/scene/time.h"

namespace platform {

// How far this frame moves an animation. A stall never skips one, not even in real time.
inline float StepSeconds(bool isUnscaled) {
  return isUnscaled ? std::min(time::unscaledDelta(), time::kMaximumDelta) : time::delta();
}

// The components that the engine steps at one moment of the frame. `T::Step()` returns whether to stay listed.
template <class T>
class StepList {
 public:
  // Adding twice does no harm, and neither does adding during `Step`.
  void Add(T& component) {
    if (std::ranges::find(items_, component.id(), &Ref<T>::id) == items_.end()) items_.push_back(component);
  }

  void Step() {
    for (std::size_t index = 0; index < items_.size(); ++index) {
      T* component = items_[index].get();
      bool stays = component && component->isActiveAndEnabled();
      if (stays) log::Guard([&] { stays = component->Step(); });
      if (!stays) items_[index] = nullptr;
    }
    std::erase(items_, Ref<T>());
  }

 private:
  std::vector<Ref<T>> items_;
};

}  // namespace platform
