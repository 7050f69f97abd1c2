/*
 * Turns a styled text into glyphs with positions. `Set` reads the text once into characters and a
 * parallel list of cells with advances and kernings; measuring and `Arrange` then break that list
 * into lines as often as they need. `lines_` and `splitsWord_` belong to the latest breaking
 * alone, so each measurement replaces the one before, and `Arrange` breaks again before it places
 * anything. Lines are placed from the box's top left corner, with y pointing up, and move to the
 * real box and scale at the very end.
 */
#include "platform/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

// Of the font size. The baseline lies so that capitals and digits look centred in a line.
constexpr float kLineHeight = 1.2f;
// From a line's top down to its baseline. At font size 100 a line is 120 high, with the baseline
// 97 down and 23 left beneath it.
constexpr float kAscent = 0.97f;

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// A box that was sized to its text must not wrap it over a rounding error.
constexpr float kSlack = 0.01f;
constexpr float kTabSpaces = 4;
constexpr char32_t kEllipsis = U'…';
constexpr char32_t kZeroWidthSpace = 0x200B;

bool IsInvisible(char32_t code) { return code < U' ' || code == kZeroWidthSpace || code == 0xFEFF; }
bool IsBlank(char32_t code) { return code == U' ' || code == 0x3000 || IsInvisible(code); }

// Kana, ideographs and their punctuation. Korean has spaces between its words, and breaks there.
bool IsUnspacedScript(char32_t code) {
  return (code >= 0x2E80 && code <= 0x30FF) || (code >= 0x3400 && code <= 0x9FFF) || (code >= 0xFF00 && code <= 0xFFEF);
}

bool CanBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst =
      U"、。，．・：；！？）」』】ー～々ぁぃぅぇぉっゃゅょァィゥェォッャュョ…,.:;!?)";
  constexpr std::u32string_view kNeverLast = U"（「『【(";
  if (IsBlank(before)) return true;
  // A hyphen lets a line end before a letter, but not before a digit, so that "-5" and "1-2" stay
  // whole.
  if (before == U'-') return after > U'9';
  if (!IsUnspacedScript(before) && !IsUnspacedScript(after)) return false;
  return kNeverFirst.find(after) == kNeverFirst.npos && kNeverLast.find(before) == kNeverLast.npos;
}

// 0 is the left and the top, 1 the right and the bottom.
Vector2 AnchorOf(TextAlign align) {
  // Relies on the order of `TextAlign`, three to a row: `BottomLeft` is 6, so column 0 and row 2,
  // which gives (0, 1). The integer division is intended.
  const int index = static_cast<int>(align);
  return Vector2(index % 3, index / 3) / 2.0f;
}

}  // namespace

void TextLayout::Set(std::string_view text, const TextStyle& style) {
  style_ = style;
  const CharacterStyle base{std::max(style.fontSize, 0.0f), std::nullopt, style.bold, style.italic};
  (style.richText ? ReadRichText : ReadPlainText)(text, base, characters_);

  cells_.clear();
  // Every character gets a cell, even an invisible one with no advance, because the rest of the
  // class uses one index for both lists.
  for (const auto& [code, look] : characters_) {
    Cell cell;
    cell.glyph = fonts::Find(IsInvisible(code) ? U' ' : code);
    if (code == U'\t') {
      cell.advance = kTabSpaces * cell.glyph.advance * look.size;
    } else if (!IsInvisible(code)) {
      cell.advance = (cell.glyph.advance + (look.isBold ? fonts::kBoldGrowth : 0)) * look.size;
      if (!cells_.empty()) cell.kerning = fonts::Kerning(cells_.back().glyph, cell.glyph) * look.size;
    }
    cells_.push_back(cell);
  }
}

// Line breaks in the text still count, so this is the width of the widest line. There is always at
// least one, even for an empty text.
float TextLayout::NaturalWidth() {
  BreakLines(kUnlimited);
  return std::ranges::max(lines_, {}, &Line::width).width;
}

float TextLayout::HeightAt(float width) {
  BreakLines(width);
  return Height(lines_.size());
}

float TextLayout::OffsetOf(std::size_t index) const {
  float offset = 0;
  for (std::size_t at = 0; at < std::min(index, cells_.size()); ++at) offset += cells_[at].kerning + cells_[at].advance;
  return offset;
}

std::span<const PlacedGlyph> TextLayout::Arrange(const Rect& box) {
  const float scale = style_.bestFit ? BestScale(box.size()) : 1;
  // The box grows instead of the text shrinking: at a scale of 0.5, a box 100 wide is laid out as
  // 200 wide at the full font size.
  const Vector2 size = box.size() / scale;
  // The search for the scale leaves the lines of its last trial, which need not be those of the
  // size it chose.
  BreakLines(size.x);

  std::size_t shown = lines_.size();
  if (style_.overflow != TextOverflow::Overflow) {
    for (shown = 1; shown < lines_.size() && Height(shown + 1) <= size.y + kSlack;) ++shown;
  }

  placed_.clear();
  // With 40 of text in a box of 100, centring starts 30 below the top edge; with 100 in a box of
  // 40 it starts 30 above, so the excess spreads evenly.
  float top = -(size.y - Height(shown)) * AnchorOf(style_.align).y;
  for (std::size_t index = 0; index < shown; ++index) {
    const Line& line = lines_[index];
    Place(line, {0, top - kAscent * line.size}, size.x, index + 1 == shown && shown < lines_.size());
    top -= kLineHeight * line.size * style_.lineSpacing;
  }
  for (PlacedGlyph& glyph : placed_) {
    glyph.origin = Vector2(box.x, box.y + box.height) + glyph.origin * scale;
    glyph.style.size *= scale;
  }
  return placed_;
}

// An empty text yields one empty line, and a newline at the very end yields an empty line after
// it.
void TextLayout::BreakLines(float width) {
  lines_.clear();
  splitsWord_ = false;
  for (std::size_t begin = 0;;) {
    const std::size_t end = FindLineEnd(begin, style_.wrap ? width : kUnlimited);
    lines_.push_back(MakeLine(begin, end));
    if (end == characters_.size()) return;
    // The newline itself is skipped. A wrapped line starts at the visible character that did not
    // fit before, as the blanks between stay with the line above.
    begin = characters_[end].code == U'\n' ? end + 1 : end;
  }
}

// Blanks widen the pen but never end a line, and one visible character is always accepted, so that
// even a box without width makes progress. With 10 for each character and a width of 50, "aaa bbb"
// overflows at the second b, at 60, and breaks before the first.
std::size_t TextLayout::FindLineEnd(std::size_t begin, float width) {
  std::size_t lastBreak = begin;
  bool hasInk = false;
  float pen = 0;
  for (std::size_t at = begin; at < characters_.size(); ++at) {
    const char32_t code = characters_[at].code;
    if (code == U'\n') return at;
    pen += cells_[at].advance + (at > begin ? cells_[at].kerning : 0);
    if (IsBlank(code)) continue;
    if (hasInk && CanBreakBetween(characters_[at - 1].code, code)) lastBreak = at;
    if (hasInk && pen > width + kSlack) {
      if (lastBreak > begin) return lastBreak;
      // No place to break since the start, so the word is cut here. `Fits` takes that as a
      // failure.
      splitsWord_ = true;
      return at;
    }
    hasInk = true;
  }
  return characters_.size();
}

TextLayout::Line TextLayout::MakeLine(std::size_t begin, std::size_t end) const {
  while (end > begin && IsBlank(characters_[end - 1].code)) --end;
  // An empty line has no character to take its size from, so it gets the style's and keeps its
  // height.
  Line line{begin, end, 0, begin == end ? style_.fontSize : 0};
  for (std::size_t at = begin; at < end; ++at) {
    line.width += cells_[at].advance + (at > begin ? cells_[at].kerning : 0);
    line.size = std::max(line.size, characters_[at].style.size);
  }
  return line;
}

// Needs a count of at least one. Spacing applies to all lines but the last: two of size 10 at a
// spacing of 1.5 give (15 + 10) * 1.2 = 30.
float TextLayout::Height(std::size_t lineCount) const {
  float sizes = lines_[lineCount - 1].size;
  for (std::size_t index = 0; index + 1 < lineCount; ++index) sizes += lines_[index].size * style_.lineSpacing;
  return sizes * kLineHeight;
}

bool TextLayout::Fits(Vector2 size) {
  // `HeightAt` has to come first, since it breaks the lines that the other two conditions look at.
  return HeightAt(size.x) <= size.y + kSlack && !splitsWord_ &&
         std::ranges::all_of(lines_, [&](const Line& line) { return line.width <= size.x + kSlack; });
}

// Shrinks in whole font sizes, so that texts share their glyphs' pictures.
float TextLayout::BestScale(Vector2 size) {
  float fitting = std::max(style_.minFontSize, 1.0f);
  if (fitting >= style_.fontSize || Fits(size)) return 1;
  // Halves the range between a size taken as fitting and one known to be too large. From 10 and 28
  // it tries 19, then 23 if that fits. The middle lies strictly between the two, so the loop ends.
  // The minimum is returned untested, and the text may still overflow at it.
  for (float tooLarge = std::ceil(style_.fontSize); tooLarge - fitting > 1;) {
    const float middle = std::ceil((fitting + tooLarge - 1) / 2);
    (Fits(size * style_.fontSize / middle) ? fitting : tooLarge) = middle;
  }
  return fitting / style_.fontSize;
}

void TextLayout::Place(Line line, Vector2 start, float width, bool endsEarly) {
  // The last line shown is cut even if it fits, when more lines follow, so that its ellipsis tells
  // of them.
  const bool isCut = style_.overflow != TextOverflow::Overflow && (endsEarly || line.width > width + kSlack);
  const bool hasEllipsis = isCut && style_.overflow == TextOverflow::Ellipsis && line.begin < characters_.size();
  const float ellipsisWidth = hasEllipsis ? fonts::Find(kEllipsis).advance * line.size : 0;
  if (isCut) {
    std::size_t end = line.end;
    // With a line of 100, a box of 80, an ellipsis of 15 and letters of 10, four letters go: 60 +
    // 15 fits, 70 + 15 does not.
    for (float kept = line.width; end > line.begin && kept + ellipsisWidth > width + kSlack; --end) {
      kept -= cells_[end - 1].advance + cells_[end - 1].kerning;
    }
    // Made anew to drop blanks that the cut laid bare, so that the ellipsis follows a visible
    // character.
    line = MakeLine(line.begin, end);
  }

  Vector2 pen = start + Vector2((width - line.width - ellipsisWidth) * AnchorOf(style_.align).x, 0);
  for (std::size_t at = line.begin; at < line.end; ++at) {
    const auto& [code, look] = characters_[at];
    if (at > line.begin) pen.x += cells_[at].kerning;
    if (!IsBlank(code)) placed_.push_back({code, cells_[at].glyph, look, pen});
    pen.x += cells_[at].advance;
  }
  if (hasEllipsis) {
    // Takes the style of the last character kept, or of the line's first if none was.
    placed_.push_back(
        {kEllipsis, fonts::Find(kEllipsis), characters_[std::max(line.end, line.begin + 1) - 1].style, pen});
  }
}

}  // namespace platform
