#pragma once

#include "platform/input/key.h"
#include "platform/scene/component.h"
#include "platform/ui/pointer_events.h"

namespace platform {

// The base of buttons and the other widgets that are pressed. A subclass that overrides a callback or a pointer
// event calls this class's too.
class Pressable : public Component, public PointerDownHandler, public PointerUpHandler, public PointerClickHandler {
 public:
  static void Describe(Type<Pressable>& type);

  // Presses and releases it as a pointer at its centre would, but only while it is visible and would be hit there.
  Key key = Key::None;
  // A second key that does the same, for a button whose picture shows another arrow than `key`.
  Key altKey = Key::None;
  bool IsPressedBy(Key pressed) const { return pressed != Key::None && (pressed == key || pressed == altKey); }

  bool interactable() const { return interactable_; }
  void set_interactable(bool interactable);
  // Live and `interactable`, and no canvas group forbids it.
  bool IsInteractable() const;
  // Whether a pointer or the key holds it down.
  bool isHeld() const { return !holders_.empty(); }

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerUp(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

  void OnEnable() override;
  void OnDisable() override;

  // The live ones, in the order they were enabled.
  static const std::vector<Ref<Pressable>>& All();

 protected:
  // Only while `IsInteractable`.
  virtual void OnClick() {}
  // `isHeld` changed, or `interactable` did while it was live.
  virtual void OnStateChanged() {}

 private:
  bool interactable_ = true;
  std::vector<int> holders_;
};

}  // namespace platform
