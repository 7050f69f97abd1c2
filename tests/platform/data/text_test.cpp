/*
 * Pins down the text helpers by exact results: UTF-8 conversion and case, number formatting and
 * parsing, string splitting and sorting, and regular expressions. The cases feed literal input and
 * compare the output in full, so a change of one character fails them. They share no state and can
 * run in any order. Bad patterns throw, while text that is not a value parses to an empty
 * optional.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "platform/data/format.h"
#include "platform/data/regex.h"
#include "platform/data/strings.h"
#include "platform/data/utf8.h"

namespace platform {
namespace {

using testing::ElementsAre;

constexpr float kInfinity = std::numeric_limits<float>::infinity();

TEST(Utf8, ConvertsCharactersOfEveryLength) {
  // The characters take 1, 2, 3 and 4 bytes in UTF-8, and the last needs a surrogate pair in
  // UTF-16.
  const std::string text = "aé한😀";
  EXPECT_EQ(utf8::Decode(text), U"aé한😀");
  EXPECT_EQ(utf8::ToUtf16(text), u"aé한😀");
}

TEST(Utf8, ReplacesWhatIsBrokenAndKeepsWhatFollows) {
  // A stray continuation, a cut sequence, an overlong "/", a surrogate, and a code beyond the last.
  for (const std::string broken : {"\x80", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
    // One U+FFFD stands for the whole broken sequence, however many bytes it has; the second copy
    // checks the same at the end of the text.
    EXPECT_EQ(utf8::Decode(broken + "z" + broken), U"\uFFFDz\uFFFD");
  }
}

TEST(Utf8, ChangesTheCaseOfLatinAndCyrillic) {
  // ÷ and × lie 32 apart like a letter pair yet must stay as they are; @, [, ` and { border the
  // ASCII letters and catch a range that is one too wide.
  EXPECT_EQ(utf8::ToUpper("az é÷ÿ łşž яёґ ß한@`{"), "AZ É÷Ÿ ŁŞŽ ЯЁҐ ß한@`{");
  EXPECT_EQ(utf8::ToLower("AZ É×Ÿ ŁŞŽ ЯЁҐ ł한@["), "az é×ÿ łşž яёґ ł한@[");
}

TEST(Formatting, WritesNumbersInEachStyle) {
  const struct {
    FormatArgument value;
    const char* style;
    const char* text;
  } cases[] = {
      {6.25f, "", "6.25"},
      {0.1f, "", "0.1"},
      {1.0f / 3, "", "0.3333333"},
      {0.0001f, "", "0.0001"},
      {0.0000123f, "", "1.23E-05"},
      {9999999.0f, "", "9999999"},
      {1e7f, "", "1E+07"},
      {-0.0f, "", "0"},
      {1.0 / 3, "", "0.333333333333333"},
      {-kInfinity, "f2", "-Infinity"},
      {1.5f, "f3", "1.500"},
      {999.999f, "f3", "999.999"},
      {999.9996f, "f3", "1000.000"},
      {2.675f, "F2", "2.68"},
      {2.5f, "F0", "3"},
      {0.5f, "F0", "1"},
      {0.005f, "F2", "0.01"},
      {0.0009f, "F2", "0.00"},
      {-0.001f, "F2", "0.00"},
      {0.0f, "F1", "0.0"},
      {1e9f, "F1", "1000000000.0"},
      {7, "F", "7.00"},
      {-1234567, "N0", "-1,234,567"},
      {5, "00", "05"},
      {123, "00", "123"},
      {-5, "D3", "-005"},
      {26.0, "00", "26"},
      {1.5f, "0.##", "1.5"},
      {1.999f, "0.##", "2"},
      {10, "X2", "0A"},
      {0, "X", "0"},
      {-1, "x", "ffffffff"},
      {std::uint8_t{255}, "X", "FF"},
      {std::numeric_limits<std::int64_t>::min(), "0", "-9223372036854775808"},
      {true, "", "True"},
  };
  // Rounding goes by the short decimal form, halves away from zero: 2.675f is stored as about
  // 2.67499995, yet F2 gives 2.68. A result that rounds to zero loses its minus sign.
  for (const auto& [value, style, text] : cases) EXPECT_EQ(ToText(value, style), text) << "style " << style;
}

TEST(Formatting, FillsPlaceholders) {
  EXPECT_EQ(Format("{1}{0:f3}{1}", 1.5f, "k"), "k1.500k");
  EXPECT_EQ(Format("{0:00}:{1:00}", 3, 7), "03:07");
  // Width counts characters, not bytes: "яя" is four bytes yet gets two spaces to fill four
  // places.
  EXPECT_EQ(Format("[{0,4}|{0,-4}|{1,5:F1}]", "яя", 2), "[  яя|яя  |  2.0]");
  // Inserted text is not scanned again, so the argument "{1}" does not ask for a second argument.
  EXPECT_EQ(Format("{{{0}}} {{0}}", "{1}"), "{{1}} {0}");
  for (const char* pattern : {"{1}", "{0", "0}", "{}", "{x}", "{-1}", "{0,}", "{0,99999999}", "{0:Q}", "{0:X2}"}) {
    EXPECT_THROW(Format(pattern, 1.5f), FormatError) << pattern;
  }
}

TEST(Formatting, ParsesOnlyWholeValuesThatFit) {
  EXPECT_EQ(ParseInt(" +42\n"), 42);
  EXPECT_EQ(ParseInt("-2147483648"), std::numeric_limits<int>::min());
  for (const char* text : {"", " ", "+", "+-1", "1 2", "1.0", "12a", "0x1", "2147483648"}) {
    EXPECT_EQ(ParseInt(text), std::nullopt) << text;
  }
  EXPECT_EQ(ParseLong("638000000000000001"), 638000000000000001);
  EXPECT_EQ(ParseHex("fF"), 255U);
  EXPECT_EQ(ParseHex("-1"), std::nullopt);

  EXPECT_EQ(ParseFloat("1.23E-05"), 0.0000123f);
  EXPECT_EQ(ParseFloat("-Infinity"), -kInfinity);
  for (const char* text : {"", "1,5", "1.2.3", "1e39", "inf", "1f"}) EXPECT_EQ(ParseFloat(text), std::nullopt) << text;

  EXPECT_EQ(ParseBool(" tRue "), true);
  EXPECT_EQ(ParseBool("False"), false);
  EXPECT_EQ(ParseBool("1"), std::nullopt);
}

TEST(Strings, TrimSplitAndReplace) {
  // The last byte of à is A0, a no-break space in Latin-1, so trimming must go by characters and
  // not by bytes.
  EXPECT_EQ(strings::Trim("\u3000\t a à \r\n"), "a à");
  EXPECT_EQ(strings::Trim(" \t"), "");
  EXPECT_THAT(strings::Split(",a,,b", ','), ElementsAre("", "a", "", "b"));
  EXPECT_THAT(strings::SplitWords(" ver~1.7\r\nmust~true "), ElementsAre("ver~1.7", "must~true"));
  EXPECT_EQ(strings::Join(strings::Split(",a,", ','), "; "), "; a; ");
  EXPECT_EQ(strings::Replace("a-a", "a", "aa"), "aa-aa");
  EXPECT_EQ(strings::Replace("a", "", "b"), "a");
}

TEST(Strings, NamesSortAsInADictionary) {
  std::vector<std::string> names = {"b", "Ab", "a2", "A", "a10", "_z", "a", "aa", "9"};
  std::ranges::sort(names, [](const auto& left, const auto& right) { return strings::CompareNames(left, right) < 0; });
  // Case decides only between otherwise equal names, small letter first; digits compare one by
  // one, so a10 comes before a2.
  EXPECT_THAT(names, ElementsAre("_z", "9", "a", "A", "a10", "a2", "aa", "Ab", "b"));
}

TEST(RegularExpression, FindsNamedGroupsAnywhere) {
  const Regex pair(R"((?<key>[a-z]+)(:(?<value>\d+))?)");
  const std::vector<Regex::Match> matches = pair.Matches("Я x:12 \xFF y");
  ASSERT_EQ(matches.size(), 2U);
  // Positions count bytes: Я takes two and the space one, so x is at 3.
  EXPECT_EQ(matches[0].position, 3U);
  EXPECT_EQ(matches[0].Group("value"), "12");
  EXPECT_THAT(matches[1].groups, ElementsAre("y", "y", "", ""));
  EXPECT_FALSE(pair.Search({}));
  EXPECT_THROW(Regex("(a"), RegexError);
}

TEST(RegularExpression, ReplacesAndSplitsAlsoAtEmptyMatches) {
  EXPECT_EQ(Regex("(?<=.)(?=[A-Z])").Replace("OnHTMLé", " "), "On H T M Lé");
  // The replacement is literal, and an empty match moves on by a whole character, so the two bytes
  // of я stay together.
  EXPECT_EQ(Regex("").Replace("яa", "$0"), "$0я$0a$0");
  EXPECT_THAT(Regex(R"(\s+)").Split(" a \t b"), ElementsAre("", "a", "b"));
  const std::string special = R"(a.(b)*[c]{1}\d+?^$|)";
  EXPECT_EQ(Regex(Regex::Escape(special)).Replace("<" + special + ">", "x"), "<x>");
}

}  // namespace
}  // namespace platform
