#include "engine/data/base64.h"

#include <openssl/evp.h>

#include <climits>
#include <string>

#include "engine/data/data_error.h"

namespace engine {

namespace {

// The six bits a character of the alphabet stands for; -1 outside it.
int SextetOf(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

// OpenSSL's decoder skips blanks, counts padding as data and ignores bits past the last byte,
// so the form is checked here: one text for each byte string.
std::size_t CheckedPadding(std::string_view text) {
  if (text.size() % 4 != 0) {
    throw DataError("Bad base64: length " + std::to_string(text.size()) + " is not a multiple of 4");
  }
  std::size_t padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  for (std::size_t i = 0; i < text.size() - padding; ++i) {
    if (SextetOf(text[i]) < 0) throw DataError("Bad base64: unexpected character at offset " + std::to_string(i));
  }
  // Before one "=" the last character holds 2 bits past the data, before two, 4.
  const int unusedBits = (1 << (padding * 2)) - 1;
  if (const std::size_t last = text.size() - 1 - padding; padding > 0 && (SextetOf(text[last]) & unusedBits) != 0) {
    throw DataError("Bad base64: bits past the end of the data at offset " + std::to_string(last));
  }
  return padding;
}

// OpenSSL counts in int.
int BlockLength(std::size_t size) {
  if (size > INT_MAX / 4 * 3) throw DataError("Base64 input of " + std::to_string(size) + " bytes is too large");
  return static_cast<int>(size);
}

const unsigned char* Bytes(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }
unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace

std::string Base64Encode(std::string_view bytes) {
  const int length = BlockLength(bytes.size());
  // Room for the terminating zero that OpenSSL appends.
  std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
  const int written = EVP_EncodeBlock(Bytes(text), Bytes(bytes), length);
  text.resize(static_cast<std::size_t>(written));
  return text;
}

std::string Base64Decode(std::string_view text) {
  const std::size_t padding = CheckedPadding(text);
  std::string bytes(3 * (text.size() / 4), '\0');
  if (EVP_DecodeBlock(Bytes(bytes), Bytes(text), BlockLength(text.size())) < 0) {
    throw DataError("Bad base64 text");
  }
  bytes.resize(bytes.size() - padding);
  return bytes;
}

}  // namespace engine
