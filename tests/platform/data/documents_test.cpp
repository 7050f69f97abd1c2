/*
 * Checks the document formats and encodings the platform reads and writes: JSON, XML, AES and
 * Base64. Most tests write a value and read it back, or compare it with a known text, then feed in
 * broken input that must be refused. Very deep and very long inputs are built by small helpers and
 * loops, as parsers tend to exhaust the stack or slow down on them.
 */
#include <gtest/gtest.h>

#include "platform/content/node.h"
#include "platform/data/aes.h"
#include "platform/data/base64.h"
#include "platform/data/json.h"
#include "platform/data/xml.h"
#include "tests/support/xml_characters.h"

namespace platform {
namespace {

std::string Nested(const std::string& open, const std::string& close, int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += open;
  for (int i = 0; i < depth; ++i) text += close;
  return text;
}

std::string FromHex(const std::string& digits) {
  std::string bytes;
  // Takes two digits at a time, so the number of digits has to be even: "fbff00" gives three
  // bytes.
  for (std::size_t i = 0; i < digits.size(); i += 2) bytes += static_cast<char>(std::stoi(digits.substr(i, 2), {}, 16));
  return bytes;
}

TEST(JsonDocument, KeepsOrderAndExactIntegersAlsoThroughANode) {
  const std::string text =
      R"({"z":9007199254740993,"a":[-1,0.25,true,null,{}],"m":"\"\\\n\u00e9\ud83d\ude00","n":"7"})";
  const Json value = Json::Parse(text);
  // This is 2^53 + 1, which a double cannot hold, so integers must not pass through floating
  // point.
  EXPECT_EQ(value["z"].AsInteger(), 9007199254740993);
  EXPECT_EQ(value["m"].AsText(), "\"\\\né😀");
  EXPECT_EQ(value.ToString(), text);
  // The text "7" has to come back from the node in quotes and not as a number.
  EXPECT_EQ(Json::FromNode(value.ToNode()).ToString(), text);
  // A repeated key keeps its first place and takes its last value.
  EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":3})").ToString(), R"({"a":3,"b":2})");
}

TEST(JsonDocument, WritesFloatsShortAndSurvivesBadBytes) {
  Json object = Json::Object();
  object.Set("a", 1).Set("b", "\xFF").Set("a", 0.1f);
  // The float 0.1f is written in its shortest form, not as 0.10000000149. A byte that is not UTF-8
  // turns into U+FFFD.
  EXPECT_EQ(object.ToString(), R"({"a":0.1,"b":"\ufffd"})");
}

TEST(JsonDocument, RefusesBrokenTextAndWrongKinds) {
  for (const char* text : {"", "{", "[1,]", "{} x", "1e999", "\"\xFF\""}) EXPECT_FALSE(Json::TryParse(text)) << text;
  // A zero byte would end the text early, and hide what follows it.
  for (const std::string_view text : {std::string_view("{\"a\":1}\0,\"b\":2}", 15), std::string_view("[\"\0\"]", 5)}) {
    EXPECT_FALSE(Json::TryParse(text)) << text.size();
    EXPECT_FALSE(Json::IsWellFormed(text)) << text.size();
  }
  EXPECT_TRUE(Json::TryParse(Nested("[", "]", Json::kMaxDepth)));
  EXPECT_FALSE(Json::TryParse(Nested("[", "]", 100'000)));
  EXPECT_FALSE(Json::TryParse(R"({"a":)" + Nested("[", "]", 100'000) + R"(,"b":1,"c":2})"));
  // The brackets inside the string, even after an escaped quote, do not count as depth. The outer
  // list and kMaxDepth - 1 inner ones reach the limit exactly.
  EXPECT_TRUE(Json::TryParse(R"(["[[[[\"",)" + Nested("[", "]", Json::kMaxDepth - 1) + "]"));

  // Once this took a time that grew with the square of the length.
  std::string list = "[";
  for (int i = 0; i < 100'000; ++i) list += R"({"a":1},)";
  // Turns the trailing comma into the closing bracket.
  list.back() = ']';
  EXPECT_EQ(Json::Parse(list).items().size(), 100'000U);
  std::string wide = "{";
  for (int i = 0; i < 100'000; ++i) wide += '"' + std::to_string(i) + "\":1,";
  wide.back() = '}';
  EXPECT_EQ(Json::Parse(wide).ToString(), wide);

  // A fraction, a text, 2^31 and 2^64 - 1: none of them is a number that fits an int.
  for (const char* text : {"1.5", "\"1\"", "2147483648", "18446744073709551615"}) {
    EXPECT_THROW(Json::Parse(text).AsInt(), JsonError) << text;
  }
  EXPECT_THROW(Json::Object()["missing"], JsonError);
}

TEST(XmlText, IsIndentedAndReadsBackWhateverTheValuesHold) {
  XmlElement user{.name = "user", .children = {{.name = "item"}}};
  user.SetAttribute("z", "0").SetAttribute("a", "2").SetAttribute("z", "1");
  // Attributes keep the order in which they were first set, so setting z again changes its value
  // and not its place.
  EXPECT_EQ(user.ToString(), "<user z=\"1\" a=\"2\">\n  <item />\n</user>");

  // An XML reader turns raw line breaks and tabs in an attribute into spaces, so they survive only
  // if written as references.
  user.children[0].SetAttribute("count", " {\"a\":\"<&>'\"}\r\n\tя ").text = "a < b";
  EXPECT_EQ(XmlElement::Parse(user.ToString()), user);
  // A byte order mark, a declaration, a comment and a final line break around the element are all
  // accepted.
  EXPECT_EQ(XmlElement::Parse("\xEF\xBB\xBF<?xml version=\"1.0\"?>\n<!-- note -->\n" + user.ToString() + "\n"), user);
}

TEST(XmlText, WritesOnlyWhatXml10HoldsAndKeepsEveryOtherCharacterAsItIs) {
  // Each forbidden character, or byte that is none, stands as U+FFFD in its place.
  const std::pair<std::string, std::string> forbidden[] = {
      {std::string("a\0b", 3), "a\uFFFDb"},
      {"\x01\x07\x08\x0B\x0C\x1F", "\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\uFFFE|\uFFFF", "\uFFFD|\uFFFD"},
      {"\xED\xA0\x80|\xED\xBF\xBF", "\uFFFD|\uFFFD"},  // surrogates, as their bytes would be
      {"\xFF|\xC0\xAF|\xE3\x81", "\uFFFD|\uFFFD|\uFFFD"},
  };
  // Holds the edges of the ranges XML 1.0 permits, such as U+D7FF and U+E000 on either side of the
  // surrogates, to catch a filter that takes away too much.
  const std::string allowed = "\t\n\r ~\x7F\u0085\u00E9\u3042\u6F22\uD7FF\uE000\uFFFD\U0001F600\U0010FFFF";
  for (const auto& [text, written] : forbidden) {
    XmlElement element{.name = "user", .text = "<" + text};
    element.SetAttribute("name", text + allowed);
    const std::string document = element.ToString();
    EXPECT_EQ(test::FirstNonXmlCharacter(document), std::nullopt) << document;
    const XmlElement read = XmlElement::Parse(document);
    EXPECT_EQ(read.Attribute("name"), written + allowed);
    EXPECT_EQ(read.text, "<" + written);
  }

  // What an earlier writer left, as a reference, still reads, and is written fit the next time.
  const XmlElement old = XmlElement::Parse(R"(<user name="Bo&#07;b&#31;"/>)");
  EXPECT_EQ(old.Attribute("name"), "Bo\ab\x1F");
  EXPECT_EQ(old.ToString(), "<user name=\"Bo\uFFFDb\uFFFD\" />");
}

TEST(XmlText, RefusesWhatIsNotOneElement) {
  for (const char* text : {"", "words", "<a>", "<a></b>", "<a b=1/>", "<a/><b/>", "<a/>words"}) {
    EXPECT_THROW(XmlElement::Parse(text), XmlError) << text;
  }
  // Must end in an XmlError and not in a stack overflow.
  EXPECT_THROW(XmlElement::Parse(Nested("<a>", "</a>", 100'000)), XmlError);
}

TEST(Cipher, MatchesThePublishedVectorAndChecksThePadding) {
  // NIST SP 800-38A, F.2.5.
  const std::string key = FromHex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
  const std::string iv = FromHex("000102030405060708090a0b0c0d0e0f");
  const std::string plain = FromHex("6bc1bee22e409f96e93d7e117393172a");
  const std::string cipher = aes::Encrypt(plain, key, iv);
  // The plain text fills one 16-byte block exactly, so padding adds a second one. The published
  // vector has no padding, so just the first block is compared.
  ASSERT_EQ(cipher.size(), 32U);
  EXPECT_EQ(cipher.substr(0, 16), FromHex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));
  EXPECT_EQ(aes::Decrypt(cipher, key, iv), plain);

  // No data, a lone first block, and a length that is no multiple of 16. The lone block decrypts
  // to the plain text, whose last byte 0x2a = 42 cannot be a padding length, as that is at most
  // 16.
  for (const int length : {0, 16, 31}) EXPECT_THROW(aes::Decrypt(cipher.substr(0, length), key, iv), aes::Error);
  EXPECT_THROW(aes::Encrypt(plain, "short", iv), aes::Error);
  EXPECT_THROW(aes::Encrypt(plain, key, "short"), aes::Error);
}

TEST(Base64, PadsAndRefusesAnythingElse) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {FromHex("fbff00"), "+/8A"}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(base64::Encode(bytes), text);
    EXPECT_EQ(base64::Decode(text), bytes);
  }
  // Spaces and line breaks between the characters are skipped.
  EXPECT_EQ(base64::Decode(" Zm\r\n8=\n"), "fo");
  // In turn: padding left out, too much padding, data after the padding, padding in the middle,
  // and "-", which belongs to the URL-safe alphabet.
  for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Z=g=", "Zm9-"}) EXPECT_FALSE(base64::Decode(text)) << text;
}

}  // namespace
}  // namespace platform
