#include "framework/runtime/content/reserve.h"

#include <stdexcept>
#include <vector>

#include "framework/core/coroutines/global_coroutine.h"
#include "framework/core/delayed_access.h"
#include "framework/runtime/content/asset_manager.h"

namespace Ondrix::Reserve {
namespace {

using Contents = std::vector<Ref<ContextedBehaviour>>;

constexpr float kSecondsPerFrame = 1.0f / 30;

struct Order {
  Ref<ContextedBehaviour> content;
  int count = 0;
};

constinit Ref<Transform> root;
constinit Contents pool;  // oldest first
constinit std::vector<Order> prepareOrder;
constinit bool isPreparing = false;

bool IsGone(Ref<ContextedBehaviour> parked) { return !parked || parked->object().isDoomed(); }

Ref<Transform> Root() {
  if (root && !root->object().isDoomed()) return root;
  root = SceneObject::Create("Reserved")->transform();
  // The copies parked under the old root went with it; any that escaped go now.
  for (const Ref<ContextedBehaviour>& parked : pool) {
    if (!IsGone(parked)) Destroy(parked->object());
  }
  pool.clear();
  return root;
}

// Parked copies go with their scene, and anyone may destroy one.
void ForgetDestroyed() { std::erase_if(pool, IsGone); }

// Makes copies until the gate grants. Returns whether the order is filled.
bool Fill(Order order, Utilities::DelayedAccess& gate) {
  ForgetDestroyed();
  const auto isCopy = [&](Ref<ContextedBehaviour> parked) { return parked->EqualContent(order.content); };
  int missing = order.count - static_cast<int>(std::ranges::count_if(pool, isCopy));
  if (missing <= 0) return true;

  // They are set aside, or emitting would hand them out.
  Contents inPool;
  std::ranges::copy_if(pool, std::back_inserter(inPool), isCopy);
  std::erase_if(pool, isCopy);

  Contents created;
  do {
    created.push_back(ContentManager::AssetManager::Emit(order.content));
  } while (--missing > 0 && !gate.GetAccess());
  for (const Ref<ContextedBehaviour>& copy : created) Put(copy.As<ContentManager::IReserved>());
  pool.insert(pool.end(), inPool.begin(), inPool.end());
  return missing == 0;
}

Routine PrepareLogic() {
  Utilities::DelayedAccess gate(kSecondsPerFrame);
  while (!prepareOrder.empty()) {
    // An order that fails is dropped, and does not hold up those behind it.
    bool isDone = true;
    if (prepareOrder.front().content) log::Guard([&] { isDone = Fill(prepareOrder.front(), gate); });
    if (isDone) {
      prepareOrder.erase(prepareOrder.begin());
    } else {
      co_yield NextFrame();
    }
  }
  isPreparing = false;
}

}  // namespace

void Put(Ref<ContentManager::IReserved> reserved) {
  const Ref<ContextedBehaviour> content = reserved.As<ContextedBehaviour>();
  if (!content) throw std::runtime_error("Only ContextedBehaviour items can be reserved");
  if (std::ranges::find(pool, content) != pool.end()) return;
  reserved->Rollout();
  content->set_active(false);
  content->transform().SetParent(Root());
  content->transform().ResetLocal();
  pool.push_back(content);
}

Ref<ContextedBehaviour> TakeFirst(const Condition<ContextedBehaviour>& condition, Ref<LiveContext> context) {
  // A copy whose memory is gone can no longer be asked, and is passed over. One destroyed in this frame still can
  // be: when it fits first, nothing is taken, and the caller makes a new copy.
  const auto entry =
      std::ranges::find_if(pool, [&](Ref<ContextedBehaviour> parked) { return parked && condition(*parked); });
  if (entry == pool.end() || IsGone(*entry)) return {};
  const Ref<ContextedBehaviour> content = *entry;
  pool.erase(entry);
  content->set_active(true);
  content->transform().SetParent({});
  if (context) context->Add(content);
  return content;
}

void Prepare(Ref<ContextedBehaviour> content, int count) {
  if (count <= 0 || !content.As<ContentManager::IReserved>()) return;
  const auto order = std::ranges::find(prepareOrder, content, &Order::content);
  if (order == prepareOrder.end()) {
    prepareOrder.push_back({content, count});
  } else {
    order->count = std::max(order->count, count);
  }
  if (!std::exchange(isPreparing, true)) Coroutines::GlobalCoroutine::Run(PrepareLogic());
}

}  // namespace Ondrix::Reserve
