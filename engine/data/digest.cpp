/*
 * Hashes bytes in one OpenSSL call and spells the digest in hexadecimal; the public functions
 * differ only in the algorithm they hand to the shared helper.
 */
#include "engine/data/digest.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace engine {

namespace {

std::string DigestHex(const EVP_MD* algorithm, std::string_view bytes) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, algorithm, nullptr) != 1) {
    throw std::runtime_error(std::string("Cannot compute a digest with ") + EVP_MD_get0_name(algorithm));
  }
  static constexpr char kHexDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(length * 2);
  for (unsigned int i = 0; i < length; ++i) {
    // The high four bits come first, so byte 0x3A becomes "3a" and small bytes keep their leading
    // zero.
    hex += kHexDigits[digest[i] >> 4];
    hex += kHexDigits[digest[i] & 0xF];
  }
  return hex;
}

}  // namespace

std::string Md5Hex(std::string_view bytes) { return DigestHex(EVP_md5(), bytes); }
std::string Sha1Hex(std::string_view bytes) { return DigestHex(EVP_sha1(), bytes); }

}  // namespace engine
