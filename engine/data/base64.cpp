#include "engine/data/base64.h"

#include <openssl/evp.h>

#include <climits>
#include <string>

#include "engine/data/data_error.h"

namespace engine {

namespace {

bool InAlphabet(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// OpenSSL's decoder skips blanks and counts padding as data, so the form is checked here.
std::size_t CheckedPadding(std::string_view text) {
  if (text.size() % 4 != 0) {
    throw DataError("Bad base64: length " + std::to_string(text.size()) + " is not a multiple of 4");
  }
  std::size_t padding = 0;
  while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;
  for (std::size_t i = 0; i < text.size() - padding; ++i) {
    if (!InAlphabet(text[i])) throw DataError("Bad base64: unexpected character at offset " + std::to_string(i));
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
