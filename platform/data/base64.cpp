/*
 * Turns bytes into Base64 text and back with OpenSSL's block functions, sizing each buffer
 * beforehand and trimming it to what was written.
 */
#include "platform/data/base64.h"

#include <openssl/evp.h>

#include "platform/data/strings.h"

namespace platform::base64 {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Returns how many bytes `code` wrote.
int Apply(decltype(&EVP_EncodeBlock) code, std::string_view input, std::string& output) {
  return code(reinterpret_cast<unsigned char*>(output.data()), reinterpret_cast<const unsigned char*>(input.data()),
              static_cast<int>(input.size()));
}

}  // namespace

std::string Encode(std::string_view bytes) {
  // Three bytes, or a shorter rest, take four characters. The extra byte is for the zero that
  // `EVP_EncodeBlock` writes at the end.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(Apply(EVP_EncodeBlock, bytes, text));
  return text;
}

std::optional<std::string> Decode(std::string_view text) {
  // The library takes padding anywhere and counts it as data.
  const std::string compact = strings::Join(strings::SplitWords(text), "");
  const std::size_t padding = compact.ends_with("==") ? 2 : compact.ends_with('=') ? 1 : 0;
  if (compact.size() % 4 != 0 || compact.find_first_not_of(kAlphabet) < compact.size() - padding) return std::nullopt;

  std::string bytes(compact.size() / 4 * 3, '\0');
  // The library decodes padding to zero bytes, which are cut here: "TQ==" gives 3 bytes, less 2,
  // which leaves "M".
  bytes.resize(Apply(EVP_DecodeBlock, compact, bytes) - padding);
  return bytes;
}

}  // namespace platform::base64
