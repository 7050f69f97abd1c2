#pragma once

#include "framework/vocabulary.h"
#include "platform/ui/pointer_events.h"

namespace platform {
class ClipPlayer;
}

// A steering button. It acts on the press, not on the release. A `Button` beside it can give it a key.
class ButtonController : public Component, public PointerDownHandler {
 public:
  // `Change` goes to the other side of the target, and `Straight` keeps the side.
  enum class ButtonType { Left, Right, Change, Straight };

  static void Describe(Type<ButtonController>& type);

  static inline Event<ButtonType> OnButtonClicked;

  ButtonType btype = ButtonType::Left;
  // Optional: plays its default clip on every press.
  Ref<ClipPlayer> ani;
  // Optional: a hint, shown from enabling until the first press.
  Ref<SceneObject> tip;

  void OnPointerDown(const PointerEvent& event) override;

  void OnEnable() override;
};
