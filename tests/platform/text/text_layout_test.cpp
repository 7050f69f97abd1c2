/*
 * Checks the steps from marked-up text to placed glyphs: reading tags, choosing a font face,
 * breaking lines, aligning them and cutting or shrinking what does not fit. The helpers lay out a
 * string in a box and turn the glyphs back into a short string, so most expectations can be read
 * as text. Widths are measured with the same layout code instead of being written as numbers, so
 * the cases do not depend on the metrics of a font.
 */
#include "platform/text/text_layout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/data/utf8.h"

namespace platform {
namespace {

TextLayout LayoutOf(std::string_view text, const TextStyle& style = {}) {
  TextLayout layout;
  layout.Set(text, style);
  return layout;
}

float WidthOf(std::string_view text) { return LayoutOf(text).NaturalWidth(); }

// The glyphs are copied out because the layout that arranged them ends with this function.
std::vector<PlacedGlyph> Arrange(std::string_view text, const TextStyle& style, const Rect& box) {
  TextLayout layout = LayoutOf(text, style);
  const auto glyphs = layout.Arrange(box);
  return {glyphs.begin(), glyphs.end()};
}

// What is shown, with "|" between the lines.
std::string Lines(const std::vector<PlacedGlyph>& glyphs) {
  std::string shown;
  for (std::size_t index = 0; index < glyphs.size(); ++index) {
    // A new line is recognised by a change of height between neighbouring glyphs, so empty lines
    // leave no mark. Spaces are missing too, as they get no glyph.
    if (index > 0 && glyphs[index].origin.y != glyphs[index - 1].origin.y) shown += '|';
    utf8::Append(shown, glyphs[index].code);
  }
  return shown;
}

TEST(RichText, NestedTagsStyleTheirTextAndEndWithIt) {
  std::vector<StyledCharacter> text;
  ReadRichText("a<color=#FF000080>b<b><size=150%>c</size></b><color=white><i>d</i></color>e</color><size=9>f</size>g",
               {.size = 20}, text);

  ASSERT_EQ(text.size(), 7);
  // The last two digits are the alpha: hexadecimal 80 is 128.
  EXPECT_EQ(ToColor32(text[1].style.color.value()), (Color32{255, 0, 0, 128}));
  EXPECT_TRUE(text[2].style.isBold);
  // A percentage applies to the surrounding size: 150% of 20 is 30.
  EXPECT_EQ(text[2].style.size, 30);
  EXPECT_EQ(text[3].style.color, kWhite);
  EXPECT_TRUE(text[3].style.isItalic && !text[3].style.isBold);
  // Closing the inner colour brings back the outer one, not the default.
  EXPECT_EQ(text[4].style.color, text[1].style.color);
  EXPECT_EQ(text[5].style.size, 9);
  EXPECT_TRUE(text[6].style.size == 20 && !text[6].style.color);
}

TEST(RichText, UnknownAndBrokenTagsStayAsText) {
  for (const char* broken : {"<u>x</u>", "<b>x", "x</b>", "<color=#12>x</color>", "<size=0>x</size>",
                             "<size=9px>x</size>", "<size=99999999999>x</size>", "1<2>0", "<b", "<>", "</>"}) {
    // A tag that is not understood, not closed or never opened must show up letter for letter.
    EXPECT_EQ(Lines(Arrange(broken, {.wrap = false}, {})), broken);
  }
  EXPECT_EQ(Lines(Arrange("<i>>a<</i>", {.wrap = false}, {})), ">a<");
  // The bold pair matches first. The italic tag inside it is not closed before the bold one ends,
  // so both of its halves stay as text.
  EXPECT_EQ(Lines(Arrange("<b><i>x</b></i>", {.wrap = false}, {})), "<i>x</i>");
  EXPECT_EQ(Lines(Arrange("<b>x</b>", {.richText = false, .wrap = false}, {})), "<b>x</b>");
}

TEST(Fonts, KnowWhichCharactersTheyLack) {
  EXPECT_TRUE(fonts::CanShow("Größe ğş…\r\nЁж 漢字かな 한국어 똠"));
  EXPECT_FALSE(fonts::CanShow("ok \U0001F600"));
}

// Comfortaa's д reads as g and its т as m, so Cyrillic has a face of its own; everything else keeps its face.
TEST(Fonts, CyrillicLettersComeFromAFaceWhoseShapesReadPlainly) {
  const struct {
    char32_t character;
    std::string_view family;
  } cases[] = {
      {U'д', "NanumSquareRound"}, {U'т', "NanumSquareRound"}, {U'Ж', "NanumSquareRound"},  {U'ё', "NanumSquareRound"},
      {U'g', "Comfortaa"},        {U'A', "Comfortaa"},        {U'ß', "Comfortaa"},         {U'7', "Comfortaa"},
      {U'か', "MotoyaLMaru"},     {U'漢', "MotoyaLMaru"},     {U'한', "NanumSquareRound"}, {U'ї', "Comfortaa"},
  };
  for (const auto& [character, family] : cases) {
    EXPECT_EQ(fonts::Family(fonts::Find(character)), family) << utf8::Encode(std::u32string(1, character));
  }
}

TEST(TextLayoutRules, PairsAreKerned) {
  // Pairs of Comfortaa; the Cyrillic face has none of its own.
  for (const auto& [left, right] : {std::pair{"A", "V"}, {"T", "o"}, {"L", "T"}}) {
    // The pair must be narrower than its two letters apart by more than half a unit, which rules
    // out rounding.
    EXPECT_LT(WidthOf(std::string(left) + right), WidthOf(left) + WidthOf(right) - 0.5f) << left << right;
  }
  EXPECT_FLOAT_EQ(WidthOf("HH"), 2 * WidthOf("H"));
}

TEST(TextLayoutRules, LinesBreakWhereTheScriptAllows) {
  const struct {
    const char *text, *asWideAs, *lines;
  } cases[] = {
      {"one two three", "one two", "onetwo|three"},
      {"one   two", "one tw", "one|two"},
      {"a\r\nb", "a b c d", "a|b"},
      {"well-known", "well-kno", "well-|known"},
      {"a mmmmmmm", "mmm", "a|mmm|mmm|m"},
      {"ab", "", "a|b"},
      {"あいうえお", "あいう", "あいう|えお"},
      {"あいう。え", "あいう", "あい|う。え"},
      {"가나 다라마", "가나 다라", "가나|다라마"},
  };
  for (const auto& [text, asWideAs, lines] : cases) {
    EXPECT_EQ(Lines(Arrange(text, {}, {0, 0, WidthOf(asWideAs), 500})), lines);
  }
}

TEST(TextLayoutRules, AlignmentAndSpacingPlaceTheLines) {
  const Rect box{10, 20, 300, 200};
  // The space left over in the box. Centring moves the text by half of it and the far side by all
  // of it.
  const Vector2 room = box.size() - Vector2(WidthOf("Hi"), LayoutOf("Hi").HeightAt(300));
  // The trailing spaces must not count towards the width, or the right-aligned text would stand
  // too far left.
  const auto start = [&](TextAlign align) { return Arrange("Hi  ", {.align = align}, box)[0].origin; };
  EXPECT_EQ(start(TextAlign::TopLeft).x, 10);
  EXPECT_NEAR(start(TextAlign::Top).x, 10 + room.x / 2, 0.01);
  EXPECT_NEAR(start(TextAlign::Right).x, 10 + room.x, 0.01);
  EXPECT_NEAR(start(TextAlign::Top).y - start(TextAlign::Center).y, room.y / 2, 0.01);
  EXPECT_NEAR(start(TextAlign::Top).y - start(TextAlign::BottomLeft).y, room.y, 0.01);

  const auto drop = [&](const char* text, float spacing) {
    const auto glyphs = Arrange(text, {.lineSpacing = spacing}, box);
    return glyphs[0].origin.y - glyphs[1].origin.y;
  };
  EXPECT_NEAR(drop("a\nb", 1.5f), 1.5f * drop("a\nb", 1), 0.01);
  // The empty line has no glyph but still takes its full height.
  EXPECT_NEAR(drop("a\n\nb", 1), 2 * drop("a\nb", 1), 0.01);
}

TEST(TextLayoutRules, WhatOverflowsIsCutOnRequest) {
  // Exactly four letters wide and two lines high, so one letter more already overflows.
  const Rect twoLines{0, 0, WidthOf("mmmm"), LayoutOf("m\nm").HeightAt(500)};
  const auto shown = [&](const char* text, TextOverflow overflow, bool wrap = true) {
    return Lines(Arrange(text, {.wrap = wrap, .overflow = overflow}, twoLines));
  };
  EXPECT_EQ(shown("mmmm mmmm mm", TextOverflow::Overflow), "mmmm|mmmm|mm");
  EXPECT_EQ(shown("mmmm mmmm mm", TextOverflow::Truncate), "mmmm|mmmm");
  // The mark needs room of its own, so the last letter that fitted gives way to it.
  EXPECT_EQ(shown("mmmm mmmm mm", TextOverflow::Ellipsis), "mmmm|mmm…");
  EXPECT_EQ(shown("mmmm mmmm", TextOverflow::Ellipsis), "mmmm|mmmm");
  EXPECT_EQ(shown("mmmmmm", TextOverflow::Ellipsis, false), "mmm…");
  // The first line is shown even when the box is lower than one line.
  EXPECT_EQ(Lines(Arrange("low", {.overflow = TextOverflow::Truncate}, {0, 0, 300, 5})), "low");
  EXPECT_EQ(Lines(Arrange("", {.overflow = TextOverflow::Ellipsis}, {0, 0, -5, -5})), "");
}

TEST(TextLayoutRules, BestFitTakesTheLargestSizeThatKeepsWordsWhole) {
  const TextStyle style{.fontSize = 60, .bestFit = true, .minFontSize = 12};
  const float widthAt28 = WidthOf("Einstellungen");
  // The width is measured at the default size, 28. One unit less forces 27, a very wide box stops
  // at the style's 60, and a very narrow one at the minimum of 12.
  for (const auto& [width, size] : {std::pair{widthAt28 + 1, 28.0f}, {widthAt28 - 1, 27}, {999, 60}, {20, 12}}) {
    EXPECT_FLOAT_EQ(Arrange("Einstellungen", style, {0, 0, width, 500})[0].style.size, size);
  }
  // The height limits the size as well: the box is just one line high at 28.
  EXPECT_FLOAT_EQ(Arrange("Go", style, {0, 0, 500, LayoutOf("Go").HeightAt(500)})[0].style.size, 28);
}

}  // namespace
}  // namespace platform
