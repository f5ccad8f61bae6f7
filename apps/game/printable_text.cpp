/*
 * Consumes the input from the front, copying a printable UTF-8 sequence whole and escaping a
 * single byte wherever none starts. A 0 from PrintableSequence costs exactly one byte, so decoding
 * resumes at the next one and the loop ends on any input.
 */
#include "apps/game/printable_text.h"

#include <cstdint>

namespace {

// The length of the valid UTF-8 sequence at the start of `bytes` that encodes a printable code
// point; 0 when the first byte must be escaped.
std::size_t PrintableSequence(std::string_view bytes) {
  const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(bytes[i]); };
  // Needs at least one byte, which the caller's loop condition ensures.
  const std::uint8_t lead = byte(0);
  if (lead < 0x80) return lead >= 0x20 && lead != 0x7F && lead != '\\' ? 1 : 0;
  const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
  if (length == 0 || lead > 0xF4 || bytes.size() < length) return 0;
  // The mask keeps the lead's payload bits: for E2 82 AC it is 0x0F, leaving 2, and the loop then
  // builds 0x82 and 0x20AC.
  char32_t code = lead & (0x7F >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i) & 0x3F);
  }
  // Refuses overlong forms such as E0 80 80; two-byte ones are already excluded by leads starting
  // at 0xC2.
  const bool shortest = length == 2 || (length == 3 && code >= 0x800) || (length == 4 && code >= 0x10000);
  const bool control = code >= 0x80 && code < 0xA0;
  const bool surrogate = code >= 0xD800 && code < 0xE000;
  return shortest && !control && !surrogate && code <= 0x10FFFF ? length : 0;
}

}  // namespace

std::string PrintableText(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    if (const std::size_t length = PrintableSequence(bytes)) {
      text.append(bytes.substr(0, length));
      bytes.remove_prefix(length);
      continue;
    }
    const auto byte = static_cast<std::uint8_t>(bytes.front());
    if (byte == '\\') {
      text += "\\\\";
    } else {
      text += {'\\', 'x', kDigits[byte >> 4], kDigits[byte & 0xF]};
    }
    bytes.remove_prefix(1);
  }
  return text;
}
