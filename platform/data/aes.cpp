/*
 * Encrypts and decrypts byte strings through OpenSSL's EVP interface. Both directions run the same
 * steps in one shared routine, where the key's length picks the cipher and a flag picks the
 * direction; nothing is kept between calls.
 */
#include "platform/data/aes.h"

#include <openssl/evp.h>

#include <memory>

namespace platform::aes {
namespace {

constexpr std::size_t kBlockBytes = 16;

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

const EVP_CIPHER* CipherFor(std::string_view key) {
  switch (key.size()) {
    case 16: return EVP_aes_128_cbc();
    case 24: return EVP_aes_192_cbc();
    case 32: return EVP_aes_256_cbc();
    default: throw Error("An AES key has 16, 24 or 32 bytes");
  }
}

std::string Transform(std::string_view input, std::string_view key, std::string_view iv, bool encrypts) {
  if (iv.size() != kBlockBytes) throw Error("An AES initialisation vector has 16 bytes");
  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);

  // Padding adds up to one block, so the buffer has one to spare: 16 plain bytes give a body of 16
  // and a tail of 16, and decrypting those 32 gives 16 and 0.
  std::string output(input.size() + kBlockBytes, '\0');
  auto* target = reinterpret_cast<unsigned char*>(output.data());
  int body = 0;
  int tail = 0;
  // The final step writes behind the body, so it needs the count from the update. When decrypting,
  // it is also the step that checks the padding.
  if (!context || !EVP_CipherInit_ex(context.get(), CipherFor(key), nullptr, Bytes(key), Bytes(iv), encrypts) ||
      !EVP_CipherUpdate(context.get(), target, &body, Bytes(input), static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), target + body, &tail)) {
    throw Error(encrypts ? "The cipher failed" : "The key is wrong or the data is damaged");
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string Encrypt(std::string_view plain, std::string_view key, std::string_view iv) {
  return Transform(plain, key, iv, true);
}

std::string Decrypt(std::string_view cipher, std::string_view key, std::string_view iv) {
  return Transform(cipher, key, iv, false);
}

}  // namespace platform::aes
