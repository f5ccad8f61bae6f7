/*
 * Changes letter case and orders text by code point, with the same result whatever culture is
 * passed. The case functions decode UTF-8, map each code point to a single other one through a
 * shared table of ranges, and encode again; characters with no mapping pass through. CompareText
 * turns both texts into collation elements and compares these by base letter, then accent, then
 * case. EqualsIgnoreCase stands apart and folds only ASCII bytes.
 */
#include "engine/text/casing.h"

#include <algorithm>
#include <vector>

#include "engine/text/unicode.h"

namespace engine {
namespace {

// Upper-case letters [upper_first, upper_last] with their lower-case partners from
// lower_first on; a stride of 2 is a block of alternating upper/lower pairs.
struct CasePairs {
  char32_t upper_first;
  char32_t upper_last;
  char32_t lower_first;
  char32_t stride;
};

constexpr CasePairs kCasePairs[] = {
    {0x0041, 0x005A, 0x0061, 1}, {0x00C0, 0x00D6, 0x00E0, 1}, {0x00D8, 0x00DE, 0x00F8, 1}, {0x0100, 0x012E, 0x0101, 2},
    {0x0132, 0x0136, 0x0133, 2}, {0x0139, 0x0147, 0x013A, 2}, {0x014A, 0x0176, 0x014B, 2}, {0x0178, 0x0178, 0x00FF, 1},
    {0x0179, 0x017D, 0x017A, 2}, {0x0386, 0x0386, 0x03AC, 1}, {0x0388, 0x038A, 0x03AD, 1}, {0x038C, 0x038C, 0x03CC, 1},
    {0x038E, 0x038F, 0x03CD, 1}, {0x0391, 0x03A1, 0x03B1, 1}, {0x03A3, 0x03AB, 0x03C3, 1}, {0x0400, 0x040F, 0x0450, 1},
    {0x0410, 0x042F, 0x0430, 1}, {0x0460, 0x0480, 0x0461, 2}, {0x048A, 0x04BE, 0x048B, 2}};

// Both halves of a block span the same width, so `first` may be upper_first or lower_first. With a
// stride of 2 the remainder tells the halves apart: in the block from 0x0100, 0x0102 has offset 2
// and is upper case, partnered with 0x0103, while 0x0101 has offset 1 and is not.
bool InPair(const CasePairs& pairs, char32_t first, char32_t c) {
  return c >= first && c <= first + (pairs.upper_last - pairs.upper_first) && (c - first) % pairs.stride == 0;
}

char32_t UpperOf(char32_t c) {
  // These map one way only, since their capitals already have another lower-case partner: 0x03C2
  // becomes 0x03A3, which LowerOf turns into 0x03C3.
  switch (c) {
    case 0x03C2:
      return 0x03A3;  // final sigma
    case 0x0131:
      return U'I';  // dotless i
    case 0x017F:
      return U'S';  // long s
    default:
      break;
  }
  for (const CasePairs& pairs : kCasePairs) {
    if (InPair(pairs, pairs.lower_first, c)) return c - pairs.lower_first + pairs.upper_first;
  }
  return c;
}

char32_t LowerOf(char32_t c) {
  if (c == 0x0130) return U'i';  // dotted capital I
  for (const CasePairs& pairs : kCasePairs) {
    if (InPair(pairs, pairs.upper_first, c)) return c - pairs.upper_first + pairs.lower_first;
  }
  return c;
}

bool IsUpper(char32_t c) { return LowerOf(c) != c; }

template <typename Map>
std::string MapCodePoints(std::string_view text, Map map) {
  std::string out;
  out.reserve(text.size());
  for (const char32_t c : DecodeUtf8(text)) AppendUtf8(out, map(c));
  return out;
}

// The plain letter an accented Latin letter sorts with.
char32_t BaseLetter(char32_t lower) {
  // Indexed by the distance from 0x00E0, so the division sign keeps a place although it is no
  // letter; 0x00E9 is index 9, an e.
  static constexpr std::u32string_view kLatin1Bases = U"aaaaaaaceeeeiiiidnooooo\u00F7ouuuuyty";  // U+00E0..U+00FF
  if (lower >= 0x00E0 && lower <= 0x00FF && lower != 0x00F7) return kLatin1Bases[lower - 0x00E0];
  if (lower == 0x00DF) return U's';
  return lower;
}

struct CollationElement {
  std::uint32_t primary;
  char32_t secondary;
  int tertiary;
};

std::vector<CollationElement> CollationElements(std::string_view text) {
  std::vector<CollationElement> elements;
  for (const char32_t c : DecodeUtf8(text)) {
    const char32_t lower = LowerOf(c);
    const int tertiary = lower != c ? 1 : 0;
    if (IsDigit(c)) {
      // The offsets lie above the highest code point, 0x10FFFF, so other characters sort before
      // digits, and digits before letters.
      elements.push_back({0x1000000u + static_cast<std::uint32_t>(c), lower, tertiary});
    } else if (IsLetter(c)) {
      const char32_t base = BaseLetter(lower);
      // A plain letter gets secondary 0 and so sorts ahead of its accented forms.
      elements.push_back({0x2000000u + static_cast<std::uint32_t>(base), base == lower ? 0 : lower, tertiary});
    } else {
      elements.push_back({static_cast<std::uint32_t>(c), 0, 0});
    }
  }
  return elements;
}

template <typename Key>
int CompareBy(const std::vector<CollationElement>& a, const std::vector<CollationElement>& b, Key key) {
  const std::size_t common = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < common; ++i) {
    const auto left = key(a[i]);
    const auto right = key(b[i]);
    if (left != right) return left < right ? -1 : 1;
  }
  // When one text is a prefix of the other, the shorter sorts first. Only the primary pass can end
  // here, as texts that tie in it have equal lengths.
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  return 0;
}

}  // namespace

std::string ToUpper(std::string_view text, const Culture&) { return MapCodePoints(text, UpperOf); }

std::string ToLower(std::string_view text, const Culture&) { return MapCodePoints(text, LowerOf); }

std::string ToTitleCase(std::string_view text, const Culture&) {
  const std::u32string code_points = DecodeUtf8(text);
  std::string out;
  out.reserve(text.size());
  for (std::size_t start = 0; start < code_points.size();) {
    if (!IsLetter(code_points[start])) {
      AppendUtf8(out, code_points[start++]);
      continue;
    }
    // An apostrophe stays inside the word, so "don't" becomes "Don't" rather than "Don'T".
    std::size_t end = start;
    while (end < code_points.size() && (IsLetter(code_points[end]) || code_points[end] == U'\'')) ++end;
    // A word whose letters are all capitals is kept as written: "HTML rules" becomes "HTML Rules".
    const bool acronym = std::all_of(code_points.begin() + static_cast<std::ptrdiff_t>(start),
                                     code_points.begin() + static_cast<std::ptrdiff_t>(end),
                                     [](char32_t c) { return !IsLetter(c) || IsUpper(c); });
    for (std::size_t i = start; i < end; ++i) {
      const char32_t c = code_points[i];
      AppendUtf8(out, acronym ? c : i == start ? UpperOf(c) : LowerOf(c));
    }
    start = end;
  }
  return out;
}

int CompareText(std::string_view a, std::string_view b, const Culture&) {
  const auto left = CollationElements(a);
  const auto right = CollationElements(b);
  // Each pass covers the whole text before the next begins, so an accent matters only when the
  // base letters tie: "éa" sorts before "eb", although "é" alone sorts after "e" and "E".
  if (const int order = CompareBy(left, right, [](const CollationElement& e) { return e.primary; })) return order;
  if (const int order = CompareBy(left, right, [](const CollationElement& e) { return e.secondary; })) return order;
  return CompareBy(left, right, [](const CollationElement& e) { return e.tertiary; });
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  // The size check also keeps std::equal from reading past the end of b. Bytes outside A to Z must
  // match exactly, so "É" and "é" differ here.
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return fold(x) == fold(y); });
}

}  // namespace engine
