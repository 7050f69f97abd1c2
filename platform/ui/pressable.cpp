/*
 * Tracks which pointers hold a widget down and tells subclasses when its state changes. Presses
 * add a pointer id to `holders_` and releases remove it, with a notice only when the first arrives
 * or the last leaves. Live widgets also stand in a shared list.
 */
#include "platform/ui/pressable.h"

#include "platform/content/type.h"
#include "platform/ui/canvas_group.h"

namespace platform {
namespace {

std::vector<Ref<Pressable>> pressables;

}  // namespace

void Pressable::Describe(Type<Pressable>& type) {
  type.Base<Component>()
      .Field("interactable", &Pressable::interactable, &Pressable::set_interactable)
      .Field("key", &Pressable::key)
      .Field("altKey", &Pressable::altKey)
      .State("isHeld", &Pressable::isHeld);
}

const std::vector<Ref<Pressable>>& Pressable::All() { return pressables; }

void Pressable::set_interactable(bool interactable) {
  if (std::exchange(interactable_, interactable) == interactable) return;
  // Holds are dropped before the notice, so `isHeld` is already false in it.
  holders_.clear();
  if (isActiveAndEnabled()) OnStateChanged();
}

bool Pressable::IsInteractable() const {
  return isActiveAndEnabled() && interactable_ && CanvasGroup::EffectOn(object()).interactable;
}

void Pressable::OnPointerDown(const PointerEvent& event) {
  if (!IsInteractable()) return;
  holders_.push_back(event.pointerId);
  if (holders_.size() == 1) OnStateChanged();
}

void Pressable::OnPointerUp(const PointerEvent& event) {
  // The release of a press that was refused or already dropped finds no id and stays silent.
  if (std::erase(holders_, event.pointerId) > 0 && holders_.empty()) OnStateChanged();
}

void Pressable::OnPointerClick(const PointerEvent&) {
  // Checked again, since the state may have changed after the press.
  if (IsInteractable()) OnClick();
}

void Pressable::OnEnable() { pressables.emplace_back(this); }

void Pressable::OnDisable() {
  std::erase(pressables, this);
  if (!isHeld()) return;
  holders_.clear();
  OnStateChanged();
}

}  // namespace platform
