/*
 * Reduces text to ASCII bytes, hashes them with OpenSSL and spells each digest byte as two hex
 * digits, the high half first.
 */
#include "tools/peers/server/backend/backend_digest.h"

#include <openssl/evp.h>

#include <algorithm>

namespace peers {
namespace {

std::string AsciiBytes(std::string_view text) {
  std::string bytes;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      bytes += c;
    } else if (byte >= 0xF0) {
      bytes += "??";  // a code point beyond 16 bits is two UTF-16 units
    } else if (byte >= 0xC0) {
      bytes += '?';
    }
  }
  return bytes;
}

std::string HexDigest(const EVP_MD* kind, std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(bytes.data(), bytes.size(), digest, &length, kind, nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string text;
  for (unsigned int i = 0; i < length; ++i) {
    text += kHex[digest[i] >> 4];
    text += kHex[digest[i] & 0xF];
  }
  return text;
}

}  // namespace

// An empty password stays empty instead of becoming the MD5 of no bytes, and IsMd5Digest refuses
// that by its length.
std::string PasswordDigest(std::string_view password) {
  return password.empty() ? std::string() : HexDigest(EVP_md5(), AsciiBytes(password));
}

std::string Sha1Hex(std::string_view text) { return HexDigest(EVP_sha1(), AsciiBytes(text)); }

bool IsMd5Digest(std::string_view text) {
  return text.size() == 32 &&
         std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

}  // namespace peers
