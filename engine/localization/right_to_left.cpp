/*
 * Reorders text so that a left-to-right renderer shows right-to-left words properly.
 * FixRightToLeft decodes the text and hands each line to FixLine, which splits it into units,
 * takes the direction from the first letter, groups the units into blocks and writes these
 * forwards or backwards. The input must be in reading order: a second pass over the result would
 * turn the words around again.
 */
#include "engine/localization/right_to_left.h"

#include <algorithm>
#include <vector>

#include "engine/text/unicode.h"

namespace engine {
namespace {

bool IsCombiningMark(char32_t c) {
  return (c >= 0x0591 && c <= 0x05C7 && c != 0x05BE && c != 0x05C0 && c != 0x05C3 && c != 0x05C6) ||
         (c >= 0x0610 && c <= 0x061A) || (c >= 0x064B && c <= 0x065F) || c == 0x0670 ||
         (c >= 0x06D6 && c <= 0x06ED && c != 0x06DD && c != 0x06DE && c != 0x06E5 && c != 0x06E6 && c != 0x06E9);
}

// Separators that belong to a number when they stand between two digits ("3.5", "1,000", "12:30").
bool IsNumberSeparator(char32_t c) { return c == U'.' || c == U',' || c == U':' || c == U'/'; }

char32_t Mirrored(char32_t c) {
  switch (c) {
    case U'(':
      return U')';
    case U')':
      return U'(';
    case U'[':
      return U']';
    case U']':
      return U'[';
    case U'{':
      return U'}';
    case U'}':
      return U'{';
    case U'<':
      return U'>';
    case U'>':
      return U'<';
    default:
      return c;
  }
}

enum class Kind { RightToLeft, LeftToRight, Digit, Neutral };

Kind KindOf(char32_t c) {
  if (IsRightToLeftLetter(c) || IsCombiningMark(c)) return Kind::RightToLeft;
  if (IsDigit(c)) return Kind::Digit;
  if (IsLetter(c)) return Kind::LeftToRight;
  return Kind::Neutral;
}

// A piece that moves as a whole: a letter with its marks, a number, or one neutral character.
struct Unit {
  std::size_t begin;
  std::size_t end;
  Kind kind;
};

std::vector<Unit> SplitUnits(const std::u32string& line) {
  std::vector<Unit> units;
  for (std::size_t i = 0; i < line.size();) {
    std::size_t end = i + 1;
    const Kind kind = KindOf(line[i]);
    if (kind == Kind::Digit) {
      // "12:30" is one unit, while in "3." the dot stays out because no digit follows, and becomes
      // a neutral unit.
      while (end < line.size() && (IsDigit(line[end]) ||
                                   (IsNumberSeparator(line[end]) && end + 1 < line.size() && IsDigit(line[end + 1])))) {
        ++end;
      }
    } else {
      while (end < line.size() && IsCombiningMark(line[end])) ++end;
    }
    units.push_back({i, end, kind});
    i = end;
  }
  return units;
}

// The index of the last unit of kind `kind` from `first` on before a unit of kind `stop`.
std::size_t RunEnd(const std::vector<Unit>& units, std::size_t first, Kind kind, Kind stop) {
  std::size_t last = first;
  // Neutral characters and numbers between two units of the kind belong to the run; those after
  // the last one stay outside.
  for (std::size_t j = first; j < units.size() && units[j].kind != stop; ++j) {
    if (units[j].kind == kind) last = j;
  }
  return last;
}

// The line's direction is that of its first letter. Runs against it keep their own order
// inside; a right-to-left line is laid out from its end.
void FixLine(const std::u32string& line, std::u32string& out) {
  const std::vector<Unit> units = SplitUnits(line);
  const auto first_letter = std::find_if(units.begin(), units.end(), [](const Unit& unit) {
    return unit.kind == Kind::RightToLeft || unit.kind == Kind::LeftToRight;
  });
  const bool right_to_left = first_letter != units.end() && first_letter->kind == Kind::RightToLeft;
  const Kind against = right_to_left ? Kind::LeftToRight : Kind::RightToLeft;
  const Kind along = right_to_left ? Kind::RightToLeft : Kind::LeftToRight;
  struct Block {
    std::size_t first;
    std::size_t last;
  };
  std::vector<Block> blocks;
  // With capitals for right-to-left letters, "AB cd ef 12" gives the blocks A, B, space, "cd ef",
  // space and 12, which written from the end read "12 cd ef BA".
  for (std::size_t i = 0; i < units.size(); ++i) {
    const std::size_t last = units[i].kind == against ? RunEnd(units, i, against, along) : i;
    blocks.push_back({i, last});
    i = last;
  }
  const auto append = [&](const Unit& unit, bool mirror) {
    // Code points inside a unit keep their order, so marks stay behind their letter and digits in
    // sequence.
    for (std::size_t i = unit.begin; i < unit.end; ++i) out.push_back(mirror ? Mirrored(line[i]) : line[i]);
  };
  const auto append_block = [&](const Block& block) {
    // In a left-to-right line the run itself is turned: "ab C(D)E f" becomes "ab E(D)C f", where
    // the brackets trade places and are mirrored to face inwards again.
    const bool reversed_inside = units[block.first].kind == Kind::RightToLeft && !right_to_left;
    for (std::size_t k = 0; k <= block.last - block.first; ++k) {
      const std::size_t j = reversed_inside ? block.last - k : block.first + k;
      // In a right-to-left line a neutral in a block of its own is mirrored, but one inside a
      // left-to-right run keeps its shape, because that run is not turned.
      append(units[j],
             (reversed_inside || (right_to_left && block.first == block.last)) && units[j].kind == Kind::Neutral);
    }
  };
  if (right_to_left) {
    std::for_each(blocks.rbegin(), blocks.rend(), append_block);
  } else {
    std::for_each(blocks.begin(), blocks.end(), append_block);
  }
}

}  // namespace

std::string FixRightToLeft(std::string_view text) {
  const std::u32string code_points = DecodeUtf8(text);
  // Returns before any re-encoding, so bytes that are not valid UTF-8 pass through unchanged here.
  if (std::none_of(code_points.begin(), code_points.end(), IsRightToLeftLetter)) return std::string(text);
  std::u32string out;
  out.reserve(code_points.size());
  std::size_t start = 0;
  // Without a further newline, end is the text's size and start moves past it, which ends the
  // loop. After a final newline the loop runs once more on an empty line, which adds nothing.
  while (start <= code_points.size()) {
    const std::size_t end = std::min(code_points.find(U'\n', start), code_points.size());
    FixLine(code_points.substr(start, end - start), out);
    if (end < code_points.size()) out.push_back(U'\n');
    start = end + 1;
  }
  return EncodeUtf8(out);
}

}  // namespace engine
