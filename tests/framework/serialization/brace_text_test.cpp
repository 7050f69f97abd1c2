/*
 * Checks the brace text format from both sides: what the parser accepts, what the writer produces,
 * and how single values are packed. Outline prints a parsed tree in a compact form, and
 * ExpectStoredAs runs a value through its packer and back. Writers are put in a scope of their
 * own, so that the block is complete before its text is read. The parser is lenient and the writer
 * strict, which is why many inputs here are never produced by the writer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <random>

#include "framework/serialization/serializator.h"
#include "platform/base/ordered_map.h"

namespace Ondrix::Serialization {
namespace {

using Serializator::ToTextData;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;
using Utilities::FloatRange;
using Utilities::int2;
using Utilities::IntRange;
using Utilities::KRandom;

// As "<key>=<value>[children]", with "-" for what is absent.
std::string Outline(const TextEntry& block) {
  // Keeps an absent text apart from an empty one: "-" for the first, "<>" for the second.
  const auto shown = [](const std::optional<std::string>& text) { return text ? "<" + *text + ">" : "-"; };
  std::string outline;
  for (const TextEntry& child : block.childs) {
    outline += (outline.empty() ? "" : " ") + shown(child.key) + "=" + shown(child.value);
    if (!child.childs.empty()) outline += "[" + Outline(child) + "]";
  }
  return outline;
}

// The text goes between quotes unescaped, so it must not hold a quote or a backslash itself. The
// result is empty when the text is refused.
template <class T>
std::optional<T> ReadAs(const std::string& text) {
  return Reader(R"({"v":")" + text + R"("})").Read<std::optional<T>>("v");
}

template <class T>
void ExpectStoredAs(const T& value, const std::string& text) {
  EXPECT_EQ(ToTextData(value), " \"" + text + "\"");
  // Compares texts instead of values, so a number that loses digits passes too: 12345678 is stored
  // as 1.234568E+07 and must give that same text again.
  EXPECT_EQ(ToTextData(ReadAs<T>(text).value()), " \"" + text + "\"");
}

TEST(BraceText, ParsesMoreThanIsEverWritten) {
  // An entry counts once a comma or its block's closing brace ends it, so in an unclosed block the
  // last one is lost: {"a":"1","b":"2" gives just a. A repeated comma adds nothing, but a lone
  // colon adds an entry with empty key and value. The first colon outside quotes splits, so b:2:3
  // has the value 2:3. A space between the closing quote and the colon leaves that quote in the
  // key.
  const std::pair<const char*, const char*> cases[] = {
      {R"(x{"a":"1"})", "<a>=<1>"},
      {R"({"a":"1"}y{"b":"2"})", "<a>=<1>"},
      {R"("a":"1")", ""},
      {R"({"a":"1","b":"2")", "<a>=<1>"},
      {R"({"a":"1","b":{"c":"2"})", "<a>=<1>"},
      {R"({"a":"1",{"c":"2",)", "<a>=<1>"},
      {R"({"a":"1","b\)", "<a>=<1>"},
      {"{a: 1 ,,\n\u2003b:2:3}", "<a>=<1> <b>=<2:3>"},
      {"{a: 1 ,b:2}", "<a>=<1> <b>=<2>"},
      {"{a :1}", "<a >=<1>"},
      {R"({"a" :1})", R"(<a">=<1>)"},
      {R"({"a"é:1})", R"(<a">=<1>)"},
      {R"({"k":})", "<k>=<>"},
      {R"({"a":{"b":"1"}})", "<a>=<>[<b>=<1>]"},
      {R"({"a":{"b":"1"} })", "<a>=<>[<b>=<1>]"},
      {R"({"a":{"b":"1"}}"c":"2"})", "<a>=<>[<b>=<1>]"},
      {R"({"a": {"b":"1"} , "c":" {,} "})", "<a>=<>[<b>=<1>] <c>=< {,} >"},
      {R"({ { "1" }, :, "x:y" })", "-=-[-=<1>] <>=<> -=<x:y>"},
      {R"({a:"a\b", b:"a\\b", c:"\"", d:\,\}})", R"(<a>=<ab> <b>=<a\b> <c>=<"> <d>=<,}>)"},
  };
  for (const auto& [text, outline] : cases) EXPECT_EQ(Outline(Reader::Parse(text)), outline) << text;
  // The outer block has neither key nor value, just its three children.
  EXPECT_EQ(Reader::Parse("{1,2,3}").ToString(), "<null>: <null> (+3)");
}

TEST(BraceText, RefusesALoneQuoteAndEndlessNesting) {
  // An escaped quote that makes up the whole key or the whole value is refused, though the same
  // quote inside a longer text is fine.
  EXPECT_THROW(Reader(R"({\":"v"})"), std::out_of_range);
  EXPECT_THROW(Reader(R"({k:\"})"), std::out_of_range);

  // The limit itself is still allowed. The outermost pair is the reader's own block, which holds
  // one child.
  EXPECT_EQ(Reader(std::string(kMaxBlockDepth, '{') + std::string(kMaxBlockDepth, '}')).Count(), 1);
  // Blocks with and without a key have to run into the limit alike, long before the text ends.
  for (const char* level : {"{", "{a:"}) {
    std::string text;
    for (int i = 0; i < 100'000; ++i) text += level;
    EXPECT_THROW(Reader::Parse(text), FormatError) << level;
  }
}

TEST(BraceText, WritesBlocksAndEmptyEntries) {
  std::string text;
  {
    Writer block(text, 0);
    block.Write("a", std::vector{1, 2});
    block.Write("empty", std::vector<int>());
    block.Write("gaps", std::vector<std::optional<std::string>>{"x", std::nullopt, ""});
    // An entry with an empty key is written as a bare value, "2", and not as "":"2".
    block.Write("map", OrderedMap<std::string, int>{{"z", 1}, {"", 2}});
    // The keys are not texts, so the entries are left out and an empty block remains.
    block.Write("numbered", std::map<int, int>{{1, 2}});
    // Not even the key is written for a double, but its separator is, which gives the two commas
    // in a row.
    block.Write("no packer", 1.5);
    // Here the key stays, with nothing after the colon.
    block.Write("fails", int2::Null);
    block.Write("", nullptr);
    block.Write("_k\",:{", R"(Hello, {"World"}\)");
  }
  EXPECT_EQ(text, R"({ "a":{ "1", "2" }, "empty":{  }, "gaps":{ "x", :, "" }, "map":{ "z":"1", "2" }, )"
                  R"("numbered":{  }, , "fails":, "":, "_k\",:{":"Hello, {\"World\"}\\" })");
  EXPECT_EQ(ToTextData(1.5), " ");
  // A null pointer throws, unlike the nullptr above, which is stored as an empty entry.
  EXPECT_THROW(ToTextData(std::unique_ptr<int>()), NullReferenceError);
}

TEST(BraceText, ArbitraryTextsSurviveAsKeysValuesAndItems) {
  // Mixes the format's own signs with spaces, line breaks and stray bytes of UTF-8 sequences, so a
  // drawn text need not be valid UTF-8. The last piece is built from a char, because the literal
  // "\0" would make an empty string.
  const std::vector<std::string> pieces = {"\\", "\"", "{",  "}",  ",",      ":",    " ",    "\n",
                                           "a",  "é",  "語", "\t", "\u00A0", "\xE2", "\x80", {'\0'}};
  // A fixed seed, so that a failing round comes back on the next run.
  std::mt19937 random(7);
  const auto draw = [&] {
    std::string text;
    // Draws 0 to 7 pieces, so empty keys, values and items occur as well.
    for (auto count = random() % 8; count > 0; --count) text += pieces[random() % pieces.size()];
    return text;
  };

  for (int round = 0; round < 1000; ++round) {
    const std::vector<std::string> list{draw(), draw()};
    const std::map<std::string, std::string> map{{draw(), draw()}, {draw(), draw()}};
    std::string text;
    {
      Writer block(text, 0);
      block.Write("list", list);
      block.Write("map", map);
    }
    const Reader reader(text);
    ASSERT_EQ(reader.ReadCollection<std::string>("list"), list) << text;
    ASSERT_THAT(reader.ReadDictionary<std::string>("map"), testing::ElementsAreArray(map)) << text;
  }
}

TEST(BraceText, QuotesAndBackslashesAreEscapedAndNothingElseIs) {
  // The text, then its stored form.
  const std::pair<std::string, std::string> cases[] = {
      {R"(Hello"World")", R"("Hello\"World\"")"}, {"Hello, World", R"("Hello, World")"},
      {"Hello {World}", R"("Hello {World}")"},    {R"(a\b)", R"("a\\b")"},
      {R"(ends in \)", R"("ends in \\")"},        {"two\nlines", "\"two\nlines\""},
  };
  for (const auto& [text, stored] : cases) {
    const std::string key = "_ab\",:{";
    // The second item shows whether the first one ended where it should: a backslash left
    // unescaped at its end would swallow the closing quote.
    const std::vector<std::string> list{text, "after"};
    std::string written;
    {
      Writer block(written, 0);
      block.Write(key, text);
      block.Write("list", list);
    }
    EXPECT_EQ(written, "{ \"_ab\\\",:{\":" + stored + ", \"list\":{ " + stored + ", \"after\" } }");
    const Reader reader(written);
    EXPECT_EQ(reader.Read<std::string>(key), text) << written;
    EXPECT_EQ(reader.ReadCollection<std::string>("list"), list) << written;
  }

  // Written by hand, a lone backslash keeps the next character and is itself dropped.
  const Reader reader(R"({"one":"a\b", "two":"a\\b", "quote":"say \"hi\""})");
  EXPECT_EQ(reader.Read<std::string>("one"), "ab");
  EXPECT_EQ(reader.Read<std::string>("two"), R"(a\b)");
  EXPECT_EQ(reader.Read<std::string>("quote"), R"(say "hi")");
}

TEST(BraceText, AnEmptyTextComesBackAsNothing) {
  std::string written;
  {
    Writer block(written, 0);
    block.Write("empty", std::string());
    block.Write("list", std::vector<std::optional<std::string>>{"a", std::nullopt, "b"});
  }
  EXPECT_EQ(written, R"({ "empty":"", "list":{ "a", :, "b" } })");
  const Reader reader(written);
  // The stored "" and an absent text read the same through an optional, so this difference is
  // lost. In the list, the gap keeps its place.
  EXPECT_EQ(reader.Read<std::optional<std::string>>("empty"), std::nullopt);
  EXPECT_THAT(reader.ReadCollection<std::optional<std::string>>("list"), ElementsAre("a", std::nullopt, "b"));
}

TEST(BraceText, AnEmptyEntryIsReadAndAMissingOneIsNot) {
  const Reader reader(R"({"k":, "n":"7", "n":"8", "list":{ "1", :, "oops", "3" }, "map":{ "a":"1", "a":"2" } })");
  // Starts at neither 0 nor a stored number, so a Read that leaves it untouched would show.
  int value = 5;
  EXPECT_TRUE(reader.Read("k", value));
  EXPECT_EQ(value, 0);
  EXPECT_TRUE(reader.Read("n", value));
  // The first of two entries with the same key wins; the second can be reached by index.
  EXPECT_EQ(value, 7);
  EXPECT_FALSE(reader.Read("N", value));
  // Keys are case-sensitive, and a failed Read still sets the value to 0 instead of keeping the 7.
  EXPECT_EQ(value, 0);
  EXPECT_EQ(reader.Read<Color>("k"), kClear);

  // Indexes count all entries, here k, n, n, so 2 is the second n. An index outside the block
  // gives the default and does not throw.
  EXPECT_EQ(reader.Read<int>(2), 8);
  EXPECT_EQ(reader.Read<int>(-1), 0);
  EXPECT_EQ(reader.Read<int>(reader.Count()), 0);

  // "oops" is not a number and is dropped, while the gap before it becomes 0. The result can
  // therefore be shorter than the list.
  EXPECT_THAT(reader.ReadCollection<std::int64_t>("list"), ElementsAre(1, 0, 3));
  EXPECT_THAT(reader.ReadCollection<std::optional<std::string>>("list"), ElementsAre("1", std::nullopt, "oops", "3"));
  EXPECT_THAT(reader.ReadDictionary<int>("map"), ElementsAre(Pair("a", 1), Pair("a", 2)));
  EXPECT_THAT(reader.ReadCollection<int>("missing"), IsEmpty());
  // Read does not look into a block's items; that takes ReadCollection.
  EXPECT_THAT(reader.Read<std::vector<int>>("list"), IsEmpty());
}

TEST(BraceText, ABlockInAListOfTextsHasNoValueAndIsSkipped) {
  const Reader reader(R"({"list":{ "a", { "b":"1" }, "c", {  } }, "map":{ "k":{ "x":"1" }, "j":"2" } })");
  // An empty block is as empty as an empty item.
  EXPECT_THAT(reader.ReadCollection<std::string>("list"), ElementsAre("a", "c", ""));
  EXPECT_THAT(reader.ReadCollection<std::optional<std::string>>("list"), ElementsAre("a", "c", std::nullopt));
  // Under a key a block's value is the empty text.
  EXPECT_THAT(reader.ReadDictionary<std::string>("map"), ElementsAre(Pair("k", ""), Pair("j", "2")));
}

TEST(BraceText, ASubreaderOutlivesItsReader) {
  // The outer reader is a temporary and gone after this line, so the subreader must not depend on
  // it.
  const std::optional<Reader> inner = Reader("{a:{b:4}}").Subreader("a");
  EXPECT_EQ(inner.value().Read<int>("b"), 4);
  EXPECT_FALSE(inner->Subreader("a"));
}

TEST(ValuePackers, EachKindHasItsText) {
  EXPECT_EQ(ToTextData(5), R"( "5")");
  ExpectStoredAs(-232, "-232");
  ExpectStoredAs(std::uint8_t{0}, "0");
  // Bytes are stored in hexadecimal with capital letters and no leading zero.
  ExpectStoredAs(std::uint8_t{10}, "A");
  ExpectStoredAs(std::uint8_t{255}, "FF");
  ExpectStoredAs(std::int64_t{5112415161616126125}, "5112415161616126125");
  ExpectStoredAs(-124.55f, "-124.55");
  ExpectStoredAs(1.2e-9f, "1.2E-09");
  ExpectStoredAs(0.0001f, "0.0001");
  // Floats keep seven significant digits, and large or very small ones switch to an exponent,
  // while 0.0001 stays plain.
  ExpectStoredAs(12345678.0f, "1.234568E+07");
  ExpectStoredAs(true, "1");
  ExpectStoredAs(false, "0");
  ExpectStoredAs(IntRange(-3, 5), "(-3;5)");
  ExpectStoredAs(FloatRange(-1.5f, 2e7f), "(-1.5;2E+07)");
  ExpectStoredAs(Vector2(1.5f, -2), "1.5x-2");
  ExpectStoredAs(Vector2(1.23e-5f, -2), "1.23E-05x-2");
  ExpectStoredAs(Vector3(1, 2.5f, 3), "1x2.5x3");
  // The constructor takes w first, but the text puts it last.
  ExpectStoredAs(Quaternion(/*w=*/4, 1, 2, 3), "1x2x3x4");
  ExpectStoredAs(int2(3, -4), "3x-4");
  // Channels are scaled by 255 and not capped, so 2 gives 510. Halves go to the even number: 127.5
  // becomes 128 and 2.5 becomes 2.
  ExpectStoredAs(Color{2, 0.5f, 2.5f / 255, 1}, "510.128.2.255");
  ExpectStoredAs(KRandom(12), "12");
  // Two whole numbers joined by a dot, not a decimal fraction.
  ExpectStoredAs(KRandom(-12, 34), "-12.34");
}

// The types differ in how they fail: the first group yields a zero value that counts as read, the
// second yields nothing. In a list this decides whether a damaged item stays as zero or
// disappears.
TEST(ValuePackers, ADamagedTextIsZeroOrIsNotRead) {
  EXPECT_EQ(ReadAs<int>("0x1F"), 0);
  EXPECT_EQ(ReadAs<int>("zz"), 0);
  // Read as hexadecimal this is 257, which does not fit into a byte.
  EXPECT_EQ(ReadAs<std::uint8_t>("101"), 0);
  EXPECT_EQ(ReadAs<bool>("true"), false);
  EXPECT_EQ(ReadAs<IntRange>("zz").value().ToString(), "(0;0)");
  EXPECT_EQ(ReadAs<FloatRange>("zz").value().ToString(), "(0;0)");
  EXPECT_EQ(ReadAs<Vector3>("1x2"), Vector3(0));
  EXPECT_EQ(ReadAs<Quaternion>("1x2x3"), Quaternion(0, 0, 0, 0));
  EXPECT_EQ(ReadAs<Color>("255.128.0"), kClear);

  EXPECT_FALSE(ReadAs<std::int64_t>("zz"));
  EXPECT_FALSE(ReadAs<float>("1,5"));
  EXPECT_FALSE(ReadAs<Vector2>("1"));
  // Three parts, one of them not a number, are refused, whereas the two parts above gave a zero
  // vector.
  EXPECT_FALSE(ReadAs<Vector3>("1x2xz"));
  EXPECT_FALSE(ReadAs<int2>("1x2x3"));
  EXPECT_FALSE(ReadAs<Color>("1.2.3.z"));
  EXPECT_FALSE(ReadAs<KRandom>("1.2.3"));
  EXPECT_FALSE(ReadAs<KRandom>("abc"));
}

}  // namespace
}  // namespace Ondrix::Serialization
