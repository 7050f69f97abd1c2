/*
 * Keeps a list of refreshers and walks it in `RefreshUI`. During a pass `refreshExecuting` turns
 * additions and removals into queued closures, since changing the vector would invalidate the
 * loop; they run in order once the flag is cleared.
 */
#include "framework/runtime/ui_refresh.h"

#include <algorithm>
#include <vector>

namespace Ondrix::UI {
namespace {

std::vector<Ref<IUIRefresh>> uiRefreshes;
bool refreshExecuting = false;
std::vector<std::function<void()>> onCompleteRefresh;

}  // namespace

void AddRefresh(Ref<IUIRefresh> refresh) {
  if (!refreshExecuting) return uiRefreshes.push_back(refresh);
  onCompleteRefresh.emplace_back([refresh] {
    AddRefresh(refresh);
    if (refresh) refresh->Refresh();
  });
}

void RemoveRefresh(Ref<IUIRefresh> refresh) {
  if (refreshExecuting) {
    onCompleteRefresh.emplace_back([refresh] { RemoveRefresh(refresh); });
  } else if (const auto first = std::ranges::find(uiRefreshes, refresh); first != uiRefreshes.end()) {
    uiRefreshes.erase(first);
  }
}

void RefreshUI() {
  if (uiRefreshMute || refreshExecuting) return;
  std::erase_if(uiRefreshes, std::logical_not());

  refreshExecuting = true;
  for (const Ref<IUIRefresh>& refresh : uiRefreshes) {
    platform::log::Guard([&] {
      // Tested again, since an earlier refresh in this pass may have destroyed the object.
      if (refresh && refresh->enabled()) refresh->Refresh();
    });
  }
  refreshExecuting = false;

  // The queue is moved out first, because a change that runs here may start another pass and queue
  // more.
  for (const auto& change : std::exchange(onCompleteRefresh, {})) platform::log::Guard(change);
}

}  // namespace Ondrix::UI
