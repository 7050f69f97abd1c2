/*
 * Pins down the exact output of the text, date, XML and colour helpers, mostly through tables of
 * input and expected result. Many rows sit on a boundary, such as a rounding tie, an overlapping
 * affix or a missing value, so changing one can lose the only check of that rule. Colours pass
 * through hex text, RGB and hue-saturation-brightness forms, and comparing the hex or printed text
 * at the end checks the whole chain. The tests share no state and can run in any order.
 */
#include "framework/core/extensions/rich_text.h"
#include "framework/core/extensions/strings.h"
#include "framework/core/my_utils/my_utils.h"
#include "framework/core/my_utils/strings.h"
#include "framework/core/my_utils/xml.h"
#include "platform/animation/gradient.h"
#include "tests/framework/framework_test.h"

namespace {

using namespace Ondrix::Extensions;
using namespace ColorExtensions;
using namespace ExtensionString;

TEST(TextHelpersTest, IdentifiersBecomeDisplayNames) {
  // A space goes in where a small letter is followed by a capital. HTMLParser has no such place,
  // so it stays whole, while myHTML is split once.
  const std::pair<const char*, const char*> plain[] = {
      {"SkipFrames", "Skip Frames"}, {"SkipFramesNow", "Skip Frames Now"},
      {"HTMLParser", "HTMLParser"},  {"HTMLParser2D", "HTMLParser2D"},
      {"myHTML", "my HTML"},         {"", ""}};
  for (const auto& [name, text] : plain) EXPECT_EQ(NameFormat(name), text) << name;

  // The prefix is cut before the suffix: "abc" without "ab" leaves "c", which no longer ends in
  // "bc" and is kept. An affix that does not match, such as "Online" for "On", changes nothing.
  const std::tuple<const char*, const char*, const char*, bool, const char*> affixed[] = {
      {"OnClickButton", "On", "Button", true, "Click"},
      {"OnLongClickButton", "On", "Button", true, "Long Click"},
      {"MainMenu", "Main", "", true, "Menu"},
      {"MainMenuPage", "Main", "", false, "MenuPage"},
      {"On", "Online", "Button", true, "On"},
      {"abc", "ab", "bc", false, "c"},
      {"", "On", "", true, ""}};
  for (const auto& [name, prefix, suffix, addSpaces, text] : affixed) {
    EXPECT_EQ(NameFormat(name, prefix, suffix, addSpaces), text) << name;
  }
}

TEST(TextHelpersTest, ValuesAreJoinedAndFilledIn) {
  const std::vector<std::optional<int>> numbers{1, std::nullopt, 3};
  // A missing value becomes empty text but keeps its separators, so positions remain countable.
  // Null character pointers are treated the same way below.
  EXPECT_EQ(Join(numbers, ", "), "1, , 3");
  EXPECT_EQ(Join(numbers), "13");
  EXPECT_EQ(Join(std::vector<const char*>{nullptr, "ab", "c"}, "-"), "-ab-c");
  EXPECT_EQ(Join(std::vector{0.1f, 1e7f}, " "), "0.1 1E+07");

  // Every occurrence of the named placeholder is replaced and unknown ones stay. An empty name
  // matches nothing, so "{}" survives.
  EXPECT_EQ(FormatReplace("{n} of {n} {m}", "n", 2.5f), "2.5 of 2.5 {m}");
  EXPECT_EQ(FormatReplace("Hello {name}!", "name", ""), "Hello !");
  EXPECT_EQ(FormatReplace("a {} b", "", 1), "a {} b");
  EXPECT_EQ(MyUtils::MyStringExtention::FormatText("{1:f2} {0}", "gems", 1.5f), "1.50 gems");
  // Indices count from zero, so a single argument leaves {1} without a value.
  EXPECT_THROW(FormatText("{1}", 1), FormatError);
}

TEST(TextHelpersTest, AFileNameLosesItsFoldersAndItsLastExtension) {
  EXPECT_EQ(ExtensionFile::NameWithoutExtension("data/save.old.ks"), "save.old");
  // Dots in folder names do not count as the start of an extension. In ".hidden" the only dot
  // comes first, so nothing remains before it.
  EXPECT_EQ(ExtensionFile::NameWithoutExtension("data.d/save"), "save");
  EXPECT_EQ(ExtensionFile::NameWithoutExtension(".hidden"), "");
}

TEST(TextHelpersTest, CountersUseTheLargestUnitTheyReachAsAFloat) {
  // The unit is chosen after conversion to float: 999,999,999 rounds to 1,000,000,000 and so
  // reaches "b", while 999,999 is exact and stays in "k". Negative values get no unit.
  const std::pair<int, const char*> cases[] = {{0, "0"},
                                               {999, "999"},
                                               {-5000, "-5000"},
                                               {1000, "1.000k"},
                                               {1500, "1.500k"},
                                               {1001, "1.001k"},
                                               {999'999, "999.999k"},
                                               {2'500'000, "2.500m"},
                                               {999'999'999, "1.000b"},
                                               {2'147'483'647, "2.147b"}};
  for (const auto& [value, text] : cases) EXPECT_EQ(MyUtils::FormattedValue(value), text);
}

TEST(TextHelpersTest, WeeksBeginAtTheMidnightOfTheirFirstDay) {
  using MyUtils::DayOfWeek;
  const DateTime wednesday = DateTime::FromUnixSeconds(1'704'283'200);  // 3 January 2024, noon
  const auto start = [&](DayOfWeek day) { return MyUtils::DateTimeExtensions::StartOfWeek(wednesday, day).ToString(); };
  EXPECT_EQ(start(DayOfWeek::Monday), "01/01/2024 00:00:00");
  EXPECT_EQ(start(DayOfWeek::Wednesday), "01/03/2024 00:00:00");
  // Thursday comes after the given Wednesday, so that week began six days earlier, in the previous
  // year.
  EXPECT_EQ(start(DayOfWeek::Thursday), "12/28/2023 00:00:00");
  EXPECT_EQ(MyUtils::GetFirstDayOfWeek(wednesday).ToString(), "12/31/2023 00:00:00");

  const DateTime monday = wednesday - TimeSpan::FromDays(2);
  // A moment on the first day itself goes back to that day's midnight, not to the week before.
  EXPECT_EQ(MyUtils::DateTimeExtensions::StartOfWeek(monday, DayOfWeek::Monday).ToString(), "01/01/2024 00:00:00");
  const DateTime sunday = wednesday - TimeSpan::FromDays(3);
  EXPECT_EQ(MyUtils::GetFirstDayOfWeek(sunday).ToString(), "12/31/2023 00:00:00");
}

TEST(TextHelpersTest, XmlSurvivesEveryConversion) {
  using namespace MyUtils::XElementExtensions;
  using namespace MyUtils::XmlNodeExtensions;
  const XmlDocument document = XmlDocument::Parse(R"(<user name="a"><item count="2"/></user>)");
  // The chain passes through each representation in turn, so a loss in any single conversion shows
  // up in the final comparison of the roots.
  const XmlElement element = GetXElement(ToXmlNode(ToXElement(ToXmlDocument(document))));
  EXPECT_EQ(GetXmlNode(GetXmlNode(element)).root, document.root);
}

TEST(ColorHelpersTest, HexTextRoundsHalvesToEvenAndUnreadableTextIsWhite) {
  // 0.5 * 255 = 127.5 lies between two integers and goes to the even 128, which is 80 in hex.
  EXPECT_EQ(ToHex({1, 0.5f, 0, 1}), "FF8000FF");
  // The ties 2.5 and 76.5 go down to the even 2 and 76, written 02 and 4C. Channels are not
  // clamped: 2 * 255 = 510 takes three digits, 1FE.
  EXPECT_EQ(ToHex({2.5f / 255, 0.3f, 2, 0}), "024C1FE00");
  EXPECT_EQ(RichTextString::Colorize("hi", kRed), "<color=#FF0000FF>hi</color>");
  EXPECT_EQ(FromHex("00FF00FF"), Color(0, 1, 0, 1));
  EXPECT_EQ(ToHex(FromHex("12ab34Cd and more")), "12AB34CD");
  // The text has to open with eight hex digits. Too few digits, a leading "#", a space, a sign or
  // a foreign letter all give white, whereas text after the eighth digit is ignored.
  for (const char* text : {"", "FF0000", "#FF0000FF", "FF00 0FF", "-F0000FF", "FF0000FG"}) {
    EXPECT_EQ(FromHex(text), kWhite) << text;
  }
}

TEST(ColorHelpersTest, BrightnessScalesTheMeanAndKeepsAlpha) {
  // The mean of the three channels is 0.25, so reaching 0.5 doubles them, and red may exceed 1.
  EXPECT_EQ(Brightness({0.75f, 0, 0, 0.5f}, 0.5f), Color(1.5f, 0, 0, 0.5f));
  // Black has no mean to scale, so it turns white and keeps its alpha.
  EXPECT_EQ(Brightness({0, 0, 0, 0.5f}, 3), Color(1, 1, 1, 0.5f));
  // This brightness is the largest channel, not the mean that Brightness scales.
  EXPECT_EQ(GetBrightness({0.1f, 0.2f, 0.4f, 1}), 0.4f);
  EXPECT_EQ(Transparent(Multiply(kRed, {0.5f, 1, 1, 1}), 0.25f), Color(0.5f, 0, 0, 0.25f));
}

TEST(ColorHelpersTest, EverySixthOfTheHueCircleConvertsBothWays) {
  // The colours lie 60 degrees apart, one in each sixth of the circle, so every branch of the
  // conversion is taken in both directions. All share the saturation (CC - 33) / CC = 153 / 204 =
  // 0.75.
  const std::pair<const char*, float> cases[] = {{"CC663380", 20},  {"99CC3380", 80},  {"33CC6680", 140},
                                                 {"3399CC80", 200}, {"6633CC80", 260}, {"CC339980", 320}};
  for (const auto& [hex, degrees] : cases) {
    const HSBColor color = ToHSB(FromHex(hex));
    EXPECT_NEAR(color.h() * 360, degrees, 1e-3f);
    EXPECT_NEAR(color.s(), 0.75f, 1e-6f);
    EXPECT_EQ(ToHex(color.ToColor()), hex);
  }
  EXPECT_EQ(HSBColor(kRed).ToString(), "H:0 S:1 B:1");
  const HSBColor clear = HSBColor::FromColor({0, 0, 0, 0.5f});
  EXPECT_EQ(clear.ToString(), "H:0 S:0 B:0");
  // The printed form omits alpha, so it needs a check of its own.
  EXPECT_EQ(clear.a(), 0.5f);
  EXPECT_EQ(HSBColor(Color(0, 1, 0, 1)).ToString(), "H:0.3333333 S:1 B:1");
  EXPECT_EQ(HSBColor(Color(0, 0, 0, 0.5f)).ToColor(), Color(0, 0, 0, 0.5f));
  EXPECT_EQ(HSBColor(0.5f, 1, 1).ToColor(), Color(0, 1, 1, 1));
  // The constructor keeps values outside the range. A hue of 1.5 belongs to no sixth and gives
  // black, but with zero saturation the hue is not consulted and the next line gives white.
  EXPECT_EQ(HSBColor(1.5f, 1, 1, 2).ToColor(), Color(0, 0, 0, 2));
  EXPECT_EQ(HSBColor(1.5f, 0, 2).ToColor(), kWhite);
  // Hue 0.125 lies 0.75 of the way through its sixth. The flag eases that to 0.875, the mirror
  // image of Smooth turning 0.25 into 0.125.
  EXPECT_EQ(HSBColor::ToColor({0.125f, 1, 1}, true), Color(1, 0.875f, 0, 1));
  EXPECT_EQ(HSBColor::Smooth(0.25f), 0.125f);
}

TEST(ColorHelpersTest, SettersWrapTheHueAndClampTheRest) {
  HSBColor color;
  // Unlike the constructor, the setters normalise: 1.25 wraps to 0.25 and -0.25 to 0.75, while the
  // other parts stop at 0 and 1.
  color.set_h(1.25f);
  color.set_s(2);
  color.set_b(-1);
  color.set_a(2);
  EXPECT_EQ(color.ToString(), "H:0.25 S:1 B:0");
  EXPECT_EQ(color.a(), 1);
  color.set_h(-0.25f);
  EXPECT_EQ(color.h(), 0.75f);
}

TEST(ColorHelpersTest, BlendsTakeTheShortWayAndBorrowAMissingHue) {
  // In the first row the way from 0.875 to 0.125 leads up through 1: 0.875 + 0.25 * 0.75 = 1.0625,
  // which wraps to 0.0625. A factor of 9 stops at the end colour. Black borrows hue and saturation
  // from the other colour, while an unsaturated one borrows just the hue.
  const std::tuple<HSBColor, HSBColor, float, const char*> cases[] = {
      {{0.875f, 1, 1}, {0.125f, 0.5f, 1}, 0.75f, "H:0.0625 S:0.625 B:1"},
      {{0.125f, 1, 1}, {0.875f, 1, 1}, 0.75f, "H:0.9375 S:1 B:1"},
      {{0.25f, 1, 1}, {0.5f, 1, 1}, 9, "H:0.5 S:1 B:1"},
      {{0.25f, 1, 0}, {0.5f, 0.5f, 1}, 0.5f, "H:0.5 S:0.5 B:0.5"},
      {{0.25f, 1, 1}, {0.5f, 0.5f, 0}, 0.5f, "H:0.25 S:1 B:0.5"},
      {{0.25f, 0, 1}, {0.5f, 1, 1}, 0.5f, "H:0.5 S:0.5 B:1"},
      {{0.25f, 1, 1}, {0.5f, 0, 1}, 0.5f, "H:0.25 S:0.5 B:1"}};
  for (const auto& [from, to, t, text] : cases) EXPECT_EQ(HSBColor::Lerp(from, to, t).ToString(), text);

  // Across red, never through cyan.
  for (const auto& [from, to] : {std::pair(0.9f, 0.1f), std::pair(0.1f, 0.9f)}) {
    const float hue = HSBColor::Lerp({from, 1, 1}, {to, 1, 1}, 0.5f).h();
    // Red sits at both ends of the hue scale, so a result just above 0 or just below 1 is equally
    // right.
    EXPECT_TRUE(std::min(hue, 1 - hue) < 1e-6f) << hue;
  }

  EXPECT_EQ(ColorRange(kRed, kClear).ToGradient().Evaluate(0.25f), Color(0.75f, 0, 0, 0.75f));
  EXPECT_EQ(ColorRange(kRed).ToGradient().Evaluate(1), kRed);
  EXPECT_THROW(ColorRange().ToGradient(), NullReferenceError);
}

}  // namespace
