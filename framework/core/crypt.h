#pragma once

#include <string>
#include <string_view>

// The baker compiles this too, so it uses little of the platform.
namespace Ondrix::Utilities {

// An AES key and its initialisation vector, both as raw bytes.
struct CryptKey {
  static CryptKey New(std::string key, std::string iv);
  // The pair of a key name, derived once. For one thread at a time.
  static const CryptKey& Get(const std::string& key);

  static CryptKey TextToKey(std::string_view text);
  // The 48 bytes of a pair. Only the first 48 characters of the name count.
  static std::string ByteGenerator(std::string_view key);

  bool operator==(const CryptKey&) const = default;

  std::string Key;
  std::string IV;
};

// An encrypted text is the Base64 of its AES-CBC cipher. A text given in place of a key is a key name.
namespace CryptUtils {

const CryptKey& defaultKey();

// These throw `std::invalid_argument` for an empty text, key or vector.
std::string Encrypt(std::string_view text, const CryptKey& key = defaultKey());
std::string Encrypt(std::string_view text, const std::string& key);
std::string Encrypt(std::string_view text, std::string_view Key, std::string_view IV);

// These give the empty text on any failure.
std::string Decrypt(std::string_view encrypted, const CryptKey& key = defaultKey());
std::string Decrypt(std::string_view encrypted, const std::string& key);
std::string Decrypt(std::string_view encrypted, std::string_view Key, std::string_view IV);

// Without Base64. Both throw.
std::string EncryptStringToBytesAes(std::string_view plainText, std::string_view Key, std::string_view IV);
std::string DecryptStringFromBytesAes(std::string_view cipherText, std::string_view Key, std::string_view IV);

}  // namespace CryptUtils
}  // namespace Ondrix::Utilities
