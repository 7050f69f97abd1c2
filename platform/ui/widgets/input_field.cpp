/*
 * Edits a line of text held as decoded characters, with a caret that counts the gaps between them.
 * Keys and typed text arrive through `Update` while the field has the focus. Edits run through
 * `Replace`, then `MoveCaret`, then `Show`, which picks the stretch of text that fits the label.
 * Clicks and the caret image use the same layout to turn gaps into distances.
 */
#include "platform/ui/widgets/input_field.h"

#include <algorithm>
#include <cmath>

#include "platform/data/utf8.h"
#include "platform/input/input.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/time.h"
#include "platform/text/text.h"
#include "platform/ui/event_system.h"
#include "platform/ui/hit_test.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"

namespace platform {
namespace {

constexpr double kBlinkSeconds = 1;
constexpr float kCaretWidth = 2;

}  // namespace

void InputField::Describe(Type<InputField>& type) {
  type.Base<Pressable>()
      .Field("label", &InputField::label)
      .Field("placeholder", &InputField::placeholder)
      .Field("text", &InputField::text, &InputField::set_text)
      .State("isFocused", &InputField::isFocused)
      .Action("Focus", &InputField::Focus);
}

std::string InputField::text() const { return utf8::Encode(characters_); }

void InputField::set_text(std::string_view text) {
  // Setting the same text again neither moves the caret nor raises `onValueChanged`.
  if (text != this->text()) Replace(0, characters_.size(), text);
}

bool InputField::isFocused() const { return ui::focus() == this; }

void InputField::Focus() {
  if (IsInteractable()) ui::SetFocus(this);
}

void InputField::OnLoaded() {
  Pressable::OnLoaded();
  hasLoaded_ = true;
  if (label) {
    TextStyle style = label->style();
    style.align = TextAlign::Left;
    // The label has to be a single plain line from the left edge, or the offsets in `layout_`
    // would not match what it draws.
    style.richText = style.wrap = style.bestFit = false;
    label->set_style(style);
  }
  Show();
}

void InputField::Update() {
  // The label may be resized from outside, which changes how much text fits.
  if (label && label->uiRect().rect().width != shownWidth_) Show();
  if (!isFocused()) return;
  if (!IsInteractable()) return ui::SetFocus(nullptr);
  for (const InputEvent& event : input::events()) {
    // Asked for each event, because Escape or a listener of `onSubmit` can take the focus away
    // midway; the remaining events are then not for this field.
    if (isFocused()) Handle(event);
  }
  ShowCaret();
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Pressable::OnPointerDown(event);
  Focus();
  if (!isFocused() || !label) return;
  const float x = ui::ScreenToLocal(label->object(), event.position).x - label->uiRect().rect().x;
  // Adds the part scrolled out on the left, so the distance counts from the start of the whole
  // text.
  const float offset = layout_.OffsetOf(firstShown_) + x;
  const std::size_t gap = GapAt(offset);
  // Picks the nearer gap: between gaps at 10 and 20, a press at 16 is past the middle, 15, and
  // goes to 20.
  MoveCaret(offset > (layout_.OffsetOf(gap) + layout_.OffsetOf(gap + 1)) / 2 ? gap + 1 : gap);
}

void InputField::OnFocusChanged(bool hasFocus) {
  caretMovedAt_ = time::unscaledNow();
  if (hasFocus) return;
  if (caretImage_) caretImage_->set_enabled(false);
  onEndEdit(text());
}

void InputField::Handle(const InputEvent& event) {
  if (event.kind == InputEvent::Kind::Text) Replace(caret_, caret_, event.text);
  if (event.kind != InputEvent::Kind::KeyDown) return;
  // At the start this equals `caret_`, so Backspace replaces an empty range with nothing and
  // `Replace` drops it.
  const std::size_t before = caret_ > 0 ? caret_ - 1 : 0;
  switch (event.key) {
    case Key::Backspace: return Replace(before, caret_, {});
    case Key::Delete: return Replace(caret_, std::min(caret_ + 1, characters_.size()), {});
    case Key::Left: return MoveCaret(before);
    case Key::Right: return MoveCaret(caret_ + 1);
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(characters_.size());
    case Key::Escape: return ui::SetFocus(nullptr);
    case Key::Return:
      // Holding Return down submits once.
      if (!event.isRepeat) onSubmit(text());
      return;
    default: return;
  }
}

void InputField::Replace(std::size_t from, std::size_t to, std::string_view typed) {
  std::u32string added = utf8::Decode(typed);
  // Line breaks and tabs are control characters too, so the text stays on one line.
  std::erase_if(added, [](char32_t character) { return character < U' ' || character == 0x7F; });
  if (from == to && added.empty()) return;
  characters_.replace(from, to - from, added);
  // Comes before the event, so that listeners find the caret and the label up to date.
  MoveCaret(from + added.size());
  onValueChanged(text());
}

void InputField::MoveCaret(std::size_t index) {
  caret_ = std::min(index, characters_.size());
  caretMovedAt_ = time::unscaledNow();
  // Before loading, text is only stored; `OnLoaded` shows it once the label's style is set.
  if (hasLoaded_) Show();
}

std::size_t InputField::GapAt(float offset) const {
  std::size_t low = 0;
  for (std::size_t high = characters_.size(); low < high;) {
    // Rounds up, since with `low` 3 and `high` 4 a middle of 3 would fit and never advance `low`.
    const std::size_t middle = (low + high + 1) / 2;
    if (layout_.OffsetOf(middle) <= offset) {
      low = middle;
    } else {
      high = middle - 1;
    }
  }
  return low;
}

void InputField::Show() {
  if (placeholder) placeholder->SetActive(characters_.empty());
  if (!label) return;
  shownWidth_ = label->uiRect().rect().width;
  layout_.Set(text(), label->style());

  const auto firstToShow = [this](std::size_t last) {
    const float excess = layout_.OffsetOf(last) - shownWidth_;
    // The first gap from which the text up to `last` fits. With characters 10 wide, a label 45
    // wide and `last` 8, the excess is 35, gap 3 lies within it, and 4 is the answer.
    return excess > 0 ? std::min(GapAt(excess) + 1, last) : 0;
  };
  // The window stays where it was unless the caret leaves it or shortened text would leave room
  // unused at the end. In a window that starts at 4, moving the caret to 2 makes it start at 2.
  firstShown_ = std::max(firstToShow(caret_), std::min({firstShown_, caret_, firstToShow(characters_.size())}));
  // `firstShown_` never exceeds `caret_`, so with the caret as the lower bound the length below
  // cannot wrap around.
  const std::size_t end = std::max(caret_, GapAt(layout_.OffsetOf(firstShown_) + shownWidth_));
  label->set_text(utf8::Encode(std::u32string_view(characters_).substr(firstShown_, end - firstShown_)));
}

void InputField::ShowCaret() {
  if (!label || !isFocused()) return;
  if (!caretImage_) {
    const Ref<SceneObject> caret = SceneObject::Create("Caret", label->transform());
    caretImage_ = caret->AddComponent<Image>();
    caretImage_->raycastTarget = false;
    caretImage_->uiRect().set_anchors({{0, 0.5f}, {0, 0.5f}});
  }
  caretImage_->set_color(label->color());
  caretImage_->uiRect().set_size({kCaretWidth, label->style().fontSize * 1.1f});
  caretImage_->uiRect().set_position({layout_.OffsetOf(caret_) - layout_.OffsetOf(firstShown_), 0});
  // Visible for the first 0.6 of each second, counted from the last move, so the caret stays in
  // sight while typing.
  caretImage_->set_enabled(std::fmod(time::unscaledNow() - caretMovedAt_, kBlinkSeconds) < kBlinkSeconds * 0.6);
}

}  // namespace platform
