#pragma once

#include <string>
#include <string_view>

#include "platform/text/text_layout.h"
#include "platform/ui/pressable.h"

namespace platform {

struct InputEvent;
class Image;
class Text;

// One line of editable text. A press gives it the keyboard; Escape or a press elsewhere takes that away.
class InputField final : public Pressable, public FocusHandler {
 public:
  static void Describe(Type<InputField>& type);

  // Shows as much of the text around the caret as it has room for.
  Ref<Text> label;
  // Active while the text is empty. May be absent.
  Ref<SceneObject> placeholder;

  // Raised by every change, whether the player or code made it.
  Event<const std::string&> onValueChanged;
  // Return was pressed. The field keeps the keyboard.
  Event<const std::string&> onSubmit;
  // The field lost the keyboard.
  Event<const std::string&> onEndEdit;

  std::string text() const;
  // Leaves out control characters, and puts the caret at the end.
  void set_text(std::string_view text);

  bool isFocused() const;
  void Focus();

  void OnLoaded() override;
  void Update() override;
  void OnPointerDown(const PointerEvent& event) override;
  void OnFocusChanged(bool hasFocus) override;

 private:
  void Handle(const InputEvent& event);
  void Replace(std::size_t from, std::size_t to, std::string_view typed);
  void MoveCaret(std::size_t index);
  // The last gap between characters that is at most this far from the text's start.
  std::size_t GapAt(float offset) const;
  void Show();
  void ShowCaret();

  std::u32string characters_;
  std::size_t caret_ = 0;
  std::size_t firstShown_ = 0;
  float shownWidth_ = 0;
  TextLayout layout_;
  Ref<Image> caretImage_;
  double caretMovedAt_ = 0;
  bool hasLoaded_ = false;
};

}  // namespace platform
