/*
 * Keeps the tweens in one list and moves them on at each `Step`. The list owns them, while a
 * `Tween` handle only watches, so it turns false once its tween is gone. Ending a tween just sets
 * `hasEnded`, and `Step` removes it after its loop, which lets callbacks start or kill tweens
 * during the walk.
 */
#include "platform/animation/tween.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/running_tween.h"
#include "platform/base/log.h"
#include "platform/scene/time.h"

namespace platform {
namespace {

std::vector<std::shared_ptr<RunningTween>> tweens;

void Advance(RunningTween& tween) {
  tween.elapsed += time::delta();
  const double played = tween.elapsed;

  // The slack keeps a sum of frame times from falling just short of the end.
  const bool isLast = tween.seconds <= 0 || (tween.loops > 0 && played + 1e-5 >= double{tween.seconds} * tween.loops);
  // The last step uses the final loop's index; otherwise `modf` overwrites it with the number of
  // finished loops. For a yoyo of two 1-second loops, 1.25 seconds played gives loop 1 and
  // fraction 0.25, so progress 0.75 on the way back. The last step gives 0, the start.
  double loop = std::max(tween.loops, 1) - 1;
  // `isLast` also covers a duration of 0, so the division is never reached with it.
  const auto fraction = static_cast<float>(isLast ? 1 : std::modf(played / tween.seconds, &loop));
  const bool isReturning = tween.loopType == LoopType::Yoyo && std::fmod(loop, 2) == 1;
  tween.apply(Eased(tween.ease, isReturning ? 1 - fraction : fraction));

  // `apply` may have killed the tween or destroyed its target, and so may `onUpdate`, hence the
  // second test below.
  if (tween.isRunning()) tween.onUpdate();
  if (!isLast || !tween.isRunning()) return;
  // Set before the callback, so that inside `onComplete` the handle is already false and
  // `tween::Kill` no longer counts this tween.
  tween.hasEnded = true;
  tween.onComplete();
}

template <class Field>
void Set(const std::weak_ptr<RunningTween>& handle, Field RunningTween::* field, Field value) {
  const std::shared_ptr<RunningTween> tween = handle.lock();
  if (tween && tween->isRunning()) (*tween).*field = std::move(value);
}

}  // namespace

Tween::operator bool() const {
  const std::shared_ptr<RunningTween> tween = tween_.lock();
  return tween && tween->isRunning();
}

Tween Tween::SetEase(Ease ease) const {
  // `Unset` keeps the ease that the tween has.
  if (ease != Ease::Unset) Set(tween_, &RunningTween::ease, ease);
  return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
  // A count of 0 plays once; a negative one never reaches the last step unless the duration is 0
  // or less.
  Set(tween_, &RunningTween::loops, count == 0 ? 1 : count);
  Set(tween_, &RunningTween::loopType, type);
  return *this;
}

Tween Tween::OnUpdate(Callback<> callback) const {
  Set(tween_, &RunningTween::onUpdate, std::move(callback));
  return *this;
}

Tween Tween::OnComplete(Callback<> callback) const {
  Set(tween_, &RunningTween::onComplete, std::move(callback));
  return *this;
}

void Tween::Kill() const { Set(tween_, &RunningTween::hasEnded, true); }

Tween StartTween(Ref<Object> target, float seconds, std::function<void(float)> apply) {
  RunningTween& tween = *tweens.emplace_back(std::make_shared<RunningTween>());
  tween.target = target;
  tween.seconds = seconds;
  tween.apply = std::move(apply);
  return Tween(tweens.back());
}

namespace tween {

int Kill(Ref<Object> target) {
  int count = 0;
  for (const auto& tween : tweens) {
    // The first test keeps an empty `target` from matching tweens that have no owner.
    if (!tween->target || tween->target != target || tween->hasEnded) continue;
    tween->hasEnded = true;
    ++count;
  }
  return count;
}

void SetCapacity(int count) { tweens.reserve(static_cast<std::size_t>(std::max(count, 0))); }

void Step() {
  // The count is taken first, so tweens added by callbacks wait for the next call. They may move
  // the list's pointers, but not the tween that `tween` refers to.
  for (std::size_t index = 0, count = tweens.size(); index < count; ++index) {
    RunningTween& tween = *tweens[index];
    // A tween whose step fails is ended, so it doesn't fail again every frame.
    if (tween.isRunning() && !log::Guard([&] { Advance(tween); })) tween.hasEnded = true;
  }
  std::erase_if(tweens, [](const auto& tween) { return !tween->isRunning(); });
}

void Shutdown() { tweens.clear(); }

}  // namespace tween
}  // namespace platform
