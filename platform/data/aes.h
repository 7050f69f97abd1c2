#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

// AES in CBC mode with PKCS#7 padding. Every string here holds raw bytes: 16, 24 or 32 for a key, 16 for an `iv`.
namespace platform::aes {

class Error : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Both throw `Error` for a key or an `iv` of another length.
std::string Encrypt(std::string_view plain, std::string_view key, std::string_view iv);
// Also throws when the padding does not check, as it rarely does with a wrong key or damaged bytes.
std::string Decrypt(std::string_view cipher, std::string_view key, std::string_view iv);

}  // namespace platform::aes
