/*
 * Holds the encryption to fixed keys, to a format that the openssl tool can read, and to its
 * answers for bad input. A name gives a key and an initialization vector, and these encrypt text
 * into Base64 and back. Encrypting with unusable arguments throws, while decrypting what cannot be
 * read gives an empty string.
 */
#include "framework/core/crypt.h"

#include <fmt/format.h>

#include <cstdlib>

#include "platform/system/files.h"
#include "tests/framework/framework_test.h"

namespace Ondrix::Utilities {
namespace {

using namespace CryptUtils;
using testing::StrEq;
using testing::ThrowsMessage;
using CryptTest = test::FrameworkTest;

std::string Hex(std::string_view bytes) {
  std::string digits;
  // Two digits for each byte keep leading zeros, which openssl needs to read the key correctly.
  for (const unsigned char byte : bytes) digits += fmt::format("{:02x}", byte);
  return digits;
}

// Saved files depend on these bytes.
TEST_F(CryptTest, ANameAlwaysGivesTheSamePair) {
  const CryptKey& key = CryptKey::Get("Zümbrel😀");
  EXPECT_EQ(Hex(key.Key), "64d972435b9be02ec7de373e0edd3825b2060e22dfb22ed1ae60d09d26f81295");
  EXPECT_EQ(Hex(key.IV), "9f377df989b800514f0775448464ff92");
  // Compares addresses: asking again gives the same stored pair, not an equal copy.
  EXPECT_EQ(&key, &CryptKey::Get("Zümbrel😀"));

  const std::string start(47, 'a');
  // Names that first differ at the 49th byte share a pair, while a difference at the 48th still
  // counts.
  EXPECT_EQ(CryptKey::Get(start + "bc"), CryptKey::Get(start + "bd"));
  EXPECT_NE(CryptKey::Get(start + "b"), CryptKey::Get(start + "c"));
}

TEST_F(CryptTest, OpensslDecryptsWhatIsEncryptedHere) {
  const std::string text = " { \"name\":\"Zümbrel ズンブレル\" }\nand a second line, well past one line of Base64";
  for (const CryptKey& key : {defaultKey(), CryptKey::Get(""), CryptKey::Get("name")}) {
    const std::string encrypted = Encrypt(text, key);
    const std::string path = test::WriteFile("cipher", encrypted);
    // The -A option makes openssl accept Base64 in one unbroken line, and -K with -iv passes the
    // pair as it is, without deriving one from a password.
    const std::string command = fmt::format("openssl enc -d -aes-256-cbc -a -A -K {0} -iv {1} -in '{2}' -out '{2}.txt'",
                                            Hex(key.Key), Hex(key.IV), path);
    ASSERT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(files::Read(path + ".txt"), text);
    EXPECT_EQ(Decrypt(encrypted, key), text);
  }
}

TEST_F(CryptTest, PaddingAlwaysAddsOneToSixteenBytes) {
  // UTF-8 bytes of the text, then Base64 characters of the cipher.
  const std::pair<std::string, std::size_t> cases[] = {
      {"a", 24}, {std::string(15, 'a'), 24}, {std::string(16, 'a'), 44}, {"ズンブレル", 24}, {"ズンブレル_", 44}};
  // 15 bytes are padded to 16, which are 24 characters of Base64; 16 bytes gain a whole block, and
  // 32 bytes are 44 characters. Each kana takes 3 bytes, so five of them make 15.
  for (const auto& [text, length] : cases) EXPECT_EQ(Encrypt(text, "name").size(), length) << text;
}

TEST_F(CryptTest, WhatCannotBeDecryptedIsEmptyAndWhatIsEmptyCannotBeEncrypted) {
  // The third is valid Base64, but its 4 characters hold just 3 bytes, less than one 16-byte
  // block.
  for (const std::string& bad :
       {std::string(), std::string("not Base64!"), std::string("YWJj"), Encrypt("text", "other")}) {
    EXPECT_EQ(Decrypt(bad, "name"), "") << bad;
  }
  // A byte order mark at the start of the text does not come back.
  EXPECT_EQ(Decrypt(Encrypt("\xEF\xBB\xBFtext")), "text");
  // Every argument is unusable here and the text is the one named, so it is checked before the
  // key.
  EXPECT_THAT([] { Encrypt("", "", ""); }, ThrowsMessage<std::invalid_argument>(StrEq("plainText")));
  EXPECT_THAT([] { Encrypt("text", "", ""); }, ThrowsMessage<std::invalid_argument>(StrEq("Key")));
}

}  // namespace
}  // namespace Ondrix::Utilities
