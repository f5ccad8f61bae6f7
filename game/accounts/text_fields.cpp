/*
 * Trims and tests form texts by whole characters: the UTF-8 is decoded first, so white space that
 * takes several bytes is recognised and no character is cut apart.
 */
#include "game/accounts/text_fields.h"

#include "engine/text/unicode.h"

std::string Trimmed(std::string_view text) {
  const std::u32string letters = engine::DecodeUtf8(text);
  std::size_t begin = 0;
  std::size_t end = letters.size();
  while (begin < end && engine::IsWhiteSpace(letters[begin])) ++begin;
  while (end > begin && engine::IsWhiteSpace(letters[end - 1])) --end;
  // For blank text begin has met end, which gives an empty string.
  return engine::EncodeUtf8(std::u32string_view(letters).substr(begin, end - begin));
}

bool IsBlank(std::string_view text) { return Trimmed(text).empty(); }
