#include "backend/transport/backend_digest.h"

#include "engine/data/digest.h"
#include "engine/text/unicode.h"

namespace Drennic {
namespace {

// One byte per UTF-16 code unit, as the game's texts count characters.
std::string AsciiBytes(std::string_view text) {
  std::string bytes;
  for (const char16_t unit : engine::ToUtf16(text)) bytes += unit < 0x80 ? static_cast<char>(unit) : '?';
  return bytes;
}

}  // namespace

std::string EncryptMD5(std::string_view text) {
  return text.empty() ? std::string() : engine::Md5Hex(AsciiBytes(text));
}

std::string EncryptSHA1(std::string_view text) {
  return text.empty() ? std::string() : engine::Sha1Hex(AsciiBytes(text));
}

}  // namespace Drennic
