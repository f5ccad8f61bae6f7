/*
 * Converts between UTF-8, code points and UTF-16, and classifies code points by fixed ranges.
 * Reading UTF-8 goes through NextCodePoint and writing it through AppendUtf8; both put U+FFFD in
 * place of what they cannot represent, so malformed input does not stop a conversion. UTF-16
 * lengths and slices are found by decoding from the start of the text, so their cost grows with
 * its length.
 */
#include "engine/text/unicode.h"

#include <stdexcept>

namespace engine {
namespace {

bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }

// Decodes the code point at `at` and moves past it; a bad sequence consumes one byte and
// reads as U+FFFD.
char32_t NextCodePoint(std::string_view text, std::size_t& at) {
  // The caller must ensure that `at` is inside the text. It moves past the lead byte alone until
  // the sequence has proved valid, so after a failure decoding resumes at the very next byte.
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  int length = 0;
  char32_t value = 0;
  char32_t minimum = 0;
  // 0xC0 and 0xC1 are left out because they could only begin overlong forms. Here length counts
  // the bytes after the lead, and minimum is the smallest value that needs that many.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 1, value = lead & 0x1F, minimum = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 2, value = lead & 0x0F, minimum = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 3, value = lead & 0x07, minimum = 0x10000;
  } else {
    return kReplacementCharacter;
  }
  // A sequence cut off by the end of the text is bad too: E2 82 at the end reads as two U+FFFD,
  // one per byte.
  if (text.size() - at < static_cast<std::size_t>(length)) return kReplacementCharacter;
  for (int i = 0; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(i)]);
    if ((next & 0xC0) != 0x80) return kReplacementCharacter;
    // Each following byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    value = (value << 6) | (next & 0x3F);
  }
  // Needed even after the lead checks: E0 80 80 is overlong, ED A0 80 is a surrogate and F4 90 80
  // 80 lies past U+10FFFF.
  if (value < minimum || value > 0x10FFFF || IsSurrogate(value)) return kReplacementCharacter;
  at += static_cast<std::size_t>(length);
  return value;
}

std::size_t Utf16Units(char32_t c) { return c >= 0x10000 ? 2 : 1; }

}  // namespace

void AppendUtf8(std::string& out, char32_t c) {
  // Replacing first means the branches below see only encodable values, and the last one is
  // limited to four-byte characters.
  if (c > 0x10FFFF || IsSurrogate(c)) c = kReplacementCharacter;
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    // The lead byte carries the high bits and each later byte six more: U+00E9 becomes C3 A9.
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  // An upper bound, since each code point consumes at least one byte.
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) out.push_back(NextCodePoint(text, at));
  return out;
}

std::string EncodeUtf8(std::u32string_view code_points) {
  std::string out;
  out.reserve(code_points.size());
  for (const char32_t c : code_points) AppendUtf8(out, c);
  return out;
}

std::u16string ToUtf16(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const char32_t c = NextCodePoint(text, at);
    if (c >= 0x10000) {
      // Above U+FFFF the 20 bits left after subtracting 0x10000 are split in two halves of ten:
      // U+1F600 leaves 0xF600, giving D83D and DE00.
      out.push_back(static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c));
    }
  }
  return out;
}

std::string FromUtf16(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char32_t unit = text[i];
    // A high surrogate is joined only with a low one directly after it, and the extra increment
    // then skips that second unit. D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
      ++i;
    } else {
      AppendUtf8(out, unit);  // a lone surrogate becomes U+FFFD
    }
  }
  return out;
}

std::size_t Utf16Length(std::string_view text) {
  std::size_t length = 0;
  // A malformed byte counts as one unit, as U+FFFD does, which keeps this equal to the size of
  // ToUtf16's result.
  for (std::size_t at = 0; at < text.size();) length += Utf16Units(NextCodePoint(text, at));
  return length;
}

std::string Utf16Slice(std::string_view text, std::size_t start, std::size_t count) {
  const std::size_t length = Utf16Length(text);
  // Written as a subtraction because start + count could wrap around; the first test keeps length
  // - start from doing so.
  if (start > length || count > length - start) {
    throw std::out_of_range("A slice of " + std::to_string(count) + " code units from " + std::to_string(start) +
                            " passes the end of a text of " + std::to_string(length));
  }
  std::string out;
  const std::size_t end = start + count;
  std::size_t unit = 0;
  for (std::size_t at = 0; at < text.size() && unit < end;) {
    const char32_t c = NextCodePoint(text, at);
    const std::size_t units = Utf16Units(c);
    const bool inside = unit >= start && unit + units <= end;
    // True for a pair that straddles an edge of the slice. In "a", U+1F600, "b" the units number
    // 1, 2 and 1: taking 2 from 0 gives "a" and U+FFFD, taking 2 from 2 gives U+FFFD and "b".
    const bool cut = !inside && unit + units > start && unit < end;
    if (inside) AppendUtf8(out, c);
    if (cut) AppendUtf8(out, kReplacementCharacter);
    unit += units;
  }
  return out;
}

std::string Utf16Slice(std::string_view text, std::size_t start) {
  const std::size_t length = Utf16Length(text);
  // A start past the end is passed on with a count of 0, so the other overload throws instead of
  // this subtraction wrapping.
  return Utf16Slice(text, start, start <= length ? length - start : 0);
}

bool IsDigit(char32_t c) {
  return (c >= U'0' && c <= U'9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
}

// Includes the no-break spaces U+00A0 and U+202F, but not the zero-width space U+200B.
bool IsWhiteSpace(char32_t c) {
  return c == U' ' || (c >= 0x09 && c <= 0x0D) || c == 0x85 || c == 0xA0 || c == 0x1680 ||
         (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

bool IsRightToLeftLetter(char32_t c) {
  // Must come first: the Arabic-Indic digits lie inside the 0x0600 to 0x06FF block below and would
  // otherwise count as right-to-left.
  if (IsDigit(c)) return false;
  return (c >= 0x0590 && c <= 0x05FF) || (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
         (c >= 0x08A0 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

bool IsLetter(char32_t c) {
  struct Range {
    char32_t first;
    char32_t last;
  };
  // The scripts the game's texts use; marks and symbols inside these blocks are excluded
  // where they sit apart.
  static constexpr Range kLetters[] = {
      {U'A', U'Z'},     {U'a', U'z'},     {0x00AA, 0x00AA}, {0x00B5, 0x00B5}, {0x00BA, 0x00BA}, {0x00C0, 0x00D6},
      {0x00D8, 0x00F6}, {0x00F8, 0x024F}, {0x0370, 0x0373}, {0x0376, 0x0377}, {0x037B, 0x037D}, {0x0386, 0x0386},
      {0x0388, 0x03FF}, {0x0400, 0x0481}, {0x048A, 0x052F}, {0x05D0, 0x05EA}, {0x0620, 0x064A}, {0x0671, 0x06D3},
      {0x1E00, 0x1FFF}, {0x3041, 0x3096}, {0x30A1, 0x30FA}, {0x4E00, 0x9FFF}, {0xAC00, 0xD7A3}};
  // Both ends are inclusive, and a code point outside the table is not a letter. The gaps matter:
  // U+00D7 and U+00F7, the multiplication and division signs, fall between the Latin ranges.
  for (const Range& range : kLetters) {
    if (c >= range.first && c <= range.last) return true;
  }
  return false;
}

}  // namespace engine
