/*
 * Encrypts text with AES and carries the result as Base64, under a key given directly, read from
 * the settings or derived from a text. A text key goes through `CryptKey::Get`, which derives key
 * and IV with `ByteGenerator` and stores them. The derivation depends on the settings too, so
 * changing those can leave earlier output unreadable. `Encrypt` lets its errors through, while
 * `Decrypt` turns them into an empty result.
 */
#include "framework/core/crypt.h"

#include <charconv>
#include <cstdint>
#include <map>

#include "platform/base/errors.h"
#include "platform/data/aes.h"
#include "platform/data/base64.h"
#include "platform/data/utf8.h"
#include "platform/system/settings.h"

using namespace platform;

namespace Ondrix::Utilities {
namespace {

constexpr std::size_t kKeyBytes = 32;
constexpr std::size_t kIvBytes = 16;

std::int64_t IntegerSetting(const std::string& name) {
  const std::string& text = settings::Get(name);
  std::int64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be used up, so a number with a trailing space or unit is refused as well.
  if (error != std::errc() || end != text.data() + text.size()) {
    throw ContentError("the setting '" + name + "' must be a whole number");
  }
  return value;
}

std::int64_t DivisorSetting(const std::string& name) {
  const std::int64_t value = IntegerSetting(name);
  // Zero would break the division and the remainder in `ByteGenerator`.
  if (value <= 0) throw ContentError("the setting '" + name + "' must be above 0");
  return value;
}

std::string BytesSetting(const std::string& name) {
  if (std::optional<std::string> bytes = base64::Decode(settings::Get(name))) return std::move(*bytes);
  throw ContentError("the setting '" + name + "' must be Base64");
}

// The exception names the first argument found empty. An empty text is an error too, so `Encrypt`
// throws for it.
void CheckArguments(const char* textName, std::string_view text, std::string_view key, std::string_view iv) {
  if (text.empty()) throw std::invalid_argument(textName);
  if (key.empty()) throw std::invalid_argument("Key");
  if (iv.empty()) throw std::invalid_argument("IV");
}

}  // namespace

CryptKey CryptKey::New(std::string key, std::string iv) { return {std::move(key), std::move(iv)}; }

const CryptKey& CryptKey::Get(const std::string& key) {
  static std::map<std::string, CryptKey> keyStore;
  const auto found = keyStore.find(key);
  // A map's entries do not move, so the reference stays valid as others are added. A key is
  // derived once per text; later changes to the settings do not reach it.
  return found != keyStore.end() ? found->second : keyStore.emplace(key, TextToKey(key)).first->second;
}

CryptKey CryptKey::TextToKey(std::string_view text) {
  const std::string bytes = ByteGenerator(text);
  // Of the 48 bytes the first 32 are the key and the remaining 16 the IV.
  return New(bytes.substr(0, kKeyBytes), bytes.substr(kKeyBytes));
}

// Each byte depends on one character and on the state left by those before it. With multiplier 3,
// divisor 2, modulus 100, offsets 5 for the state and 1 for the output, and state 7, the letter
// "A" (65) gives 195 * 7 / 2 = 682. The next state is 82 + 5 = 87, and the byte is the low 8 bits
// of 683, which is 171.
std::string CryptKey::ByteGenerator(std::string_view key) {
  // Unsigned where the arithmetic wraps, signed where it divides.
  const std::uint64_t multiplier = IntegerSetting("keyCharacterMultiplier");
  const std::uint64_t defaultFactor = IntegerSetting("keyDefaultFactor");
  const std::int64_t divisor = DivisorSetting("keyDivisor");
  const std::int64_t modulus = DivisorSetting("keyModulus");
  const std::uint64_t stateOffset = IntegerSetting("keyStateOffset");
  const std::uint64_t outputOffset = IntegerSetting("keyOutputOffset");
  std::uint64_t state = IntegerSetting("keyStartValue");

  const std::u16string units = utf8::ToUtf16(key);
  std::string bytes;
  for (std::size_t index = 0; index < kKeyBytes + kIvBytes; ++index) {
    // Counted in UTF-16 units, so a character outside the basic plane fills two places. Places
    // past the end of the text use the default factor, and units after the 48th have no effect.
    const std::uint64_t factor = index < units.size() ? units[index] * multiplier : defaultFactor;
    // The product wraps at 64 bits and is then read as signed, so the quotient can be negative.
    // Changing either type would change the derived keys.
    const std::int64_t quotient = static_cast<std::int64_t>(factor * state) / divisor;
    state = quotient % modulus + stateOffset;
    bytes += static_cast<char>(quotient + outputOffset);
  }
  return bytes;
}

namespace CryptUtils {

const CryptKey& defaultKey() {
  // Read on first use and then kept. If a setting is bad this throws, and the next call tries
  // again.
  static const CryptKey key = CryptKey::New(BytesSetting("defaultKey"), BytesSetting("defaultIv"));
  return key;
}

std::string Encrypt(std::string_view text, const CryptKey& key) { return Encrypt(text, key.Key, key.IV); }

std::string Encrypt(std::string_view text, const std::string& key) { return Encrypt(text, CryptKey::Get(key)); }

std::string Encrypt(std::string_view text, std::string_view Key, std::string_view IV) {
  return base64::Encode(EncryptStringToBytesAes(text, Key, IV));
}

std::string Decrypt(std::string_view encrypted, const CryptKey& key) { return Decrypt(encrypted, key.Key, key.IV); }

std::string Decrypt(std::string_view encrypted, const std::string& key) {
  return Decrypt(encrypted, CryptKey::Get(key));
}

std::string Decrypt(std::string_view encrypted, std::string_view Key, std::string_view IV) {
  try {
    return DecryptStringFromBytesAes(base64::Decode(encrypted).value_or(""), Key, IV);
  } catch (const std::exception&) {
    // Bad arguments and a failed decryption look the same to the caller.
    return {};
  }
}

std::string EncryptStringToBytesAes(std::string_view plainText, std::string_view Key, std::string_view IV) {
  CheckArguments("plainText", plainText, Key, IV);
  return aes::Encrypt(plainText, Key, IV);
}

std::string DecryptStringFromBytesAes(std::string_view cipherText, std::string_view Key, std::string_view IV) {
  CheckArguments("cipherText", cipherText, Key, IV);
  // A leading byte order mark is dropped, so the result can be shorter than the text that was
  // encrypted.
  return std::string(utf8::WithoutByteOrderMark(aes::Decrypt(cipherText, Key, IV)));
}

}  // namespace CryptUtils
}  // namespace Ondrix::Utilities
