/*
 * Carries content through its life: initialised once, killed, then parked or destroyed. Parked
 * content stays initialised and keeps its refresh entry, so emitting it again repeats neither.
 */
#include "framework/runtime/content/contexted_behaviour.h"

#include "framework/runtime/content/reserve.h"
#include "framework/runtime/ui_refresh.h"
#include "platform/scene/scene.h"

namespace Ondrix::ContentManager {

void ContextedBehaviour::Describe(Type<ContextedBehaviour>& type) {
  type.Base<BaseBehaviour>()
      .State("original", &ContextedBehaviour::original)
      .State("isInitialized", &ContextedBehaviour::isInitialized);
}

void ContextedBehaviour::InitializeOnLoad() {
  for (const Ref<ContextedBehaviour>& content : scene::FindComponents<ContextedBehaviour>(Inactive::Include)) {
    // The base Initialize guards only itself; without this test an override would run its own part
    // again.
    if (!content->isInitialized) content->Initialize();
  }
}

void ContextedBehaviour::Initialize() {
  // A parked copy stayed in the refresh registry, and must not pile up entries there.
  if (std::exchange(isInitialized, true)) return;
  if (const auto refresh = Ref<UI::IUIRefresh>::Cast(this)) UI::AddRefresh(refresh);
}

void ContextedBehaviour::Kill() {
  if (context) context->Remove(this);
  OnKill();
  // OnKill may have destroyed the object itself, and a doomed one must not be parked.
  if (object().isDoomed()) return;
  if (const auto reserved = Ref<IReserved>::Cast(this)) return Reserve::Put(reserved);
  if (const auto refresh = Ref<UI::IUIRefresh>::Cast(this)) UI::RemoveRefresh(refresh);
  Destroy(object());
}

bool ContextedBehaviour::EqualContent(Ref<ILiveContexted> other) const {
  const Ref<ContextedBehaviour> content = other.As<ContextedBehaviour>();
  if (!content) return false;
  if (content == this) return true;
  // Two copies match by their shared original. A template has none, so it is compared by its own
  // object with the other's original; two different objects without originals never match.
  if (content->_original && _original) return content->_original == _original;
  return content->_original == &object() || _original == &content->object();
}

}  // namespace Ondrix::ContentManager
