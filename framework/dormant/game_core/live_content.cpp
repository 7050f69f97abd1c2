/*
 * Maintains the static list of live copies: `Add` initialises a copy before listing it, and `Kill`
 * unlists it before `OnKill` and the destruction of its object.
 */
#include "framework/dormant/game_core/live_content.h"

namespace Ondrix::GameCore {

void ILiveContent::Describe(Type<ILiveContent>& type) {
  type.Base<Component>().State("original", &ILiveContent::original);
}

void ILiveContent::Add(Ref<ILiveContent> clone) {
  clone->Initialize();
  all.push_back(clone);
}

void ILiveContent::KillEverything() {
  // Walks a copy of the list, because each `Kill` erases from `all`.
  for (const Ref<ILiveContent> content : std::vector(all)) {
    if (content) content->Kill();
  }
  all.clear();
}

bool ILiveContent::EqualContent(Ref<ILiveContent> other) const {
  if (!other) return false;
  if (&*other == this) return true;
  if (original_ && other->original_) return original_ == other->original_;
  return other->original_ == &object() || original_ == &other->object();
}

void ILiveContent::Kill() {
  std::erase(all, Ref<ILiveContent>(this));
  OnKill();
  Destroy(object());
}

}  // namespace Ondrix::GameCore
