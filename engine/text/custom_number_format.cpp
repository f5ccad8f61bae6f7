/*
 * Renders a number through a custom pattern in two passes per section. FormatCustom splits the
 * pattern and picks a section by sign, then ReadShape counts placeholders and works out the
 * scaling. The digits are scaled and rounded to that shape before WriteSection walks the same
 * section again and fills them in. All three scanners must agree on quotes and backslash escapes,
 * or the counts would no longer fit what is written. The zero section is chosen last, because only
 * rounding shows whether the result is zero.
 */
#include "engine/text/custom_number_format.h"

#include <vector>

namespace engine::text_detail {
namespace {

// Splits at unquoted ';' into at most three sections: positive, negative, zero.
std::vector<std::string_view> SplitSections(std::string_view pattern) {
  std::vector<std::string_view> sections;
  std::size_t start = 0;
  char quote = 0;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '\\') {
      // Skips the escaped character, so an escaped ';' does not split and an escaped quote does
      // not open a literal.
      ++i;
    } else if (c == ';' && sections.size() < 2) {
      sections.push_back(pattern.substr(start, i - start));
      start = i + 1;
    }
  }
  sections.push_back(pattern.substr(start));
  return sections;
}

// What a section asks of the number, read before any digit is written.
struct SectionShape {
  int whole_placeholders = 0;
  int min_whole_digits = 0;  // placeholders from the first '0' on
  int fraction_placeholders = 0;
  int min_fraction_digits = 0;  // up to the last '0'
  bool grouped = false;
  int scale = 0;  // powers of ten: +2 per '%', +3 per '‰', -3 per ',' right before the point
  bool has_point = false;
};

constexpr std::string_view kPerMille = "\u2030";

SectionShape ReadShape(std::string_view section) {
  SectionShape shape;
  bool seen_zero = false;
  bool after_digit = false;
  int pending_commas = 0;
  char quote = 0;
  for (std::size_t i = 0; i < section.size(); ++i) {
    const char c = section[i];
    if (quote) {
      if (c == quote) quote = 0;
      continue;
    }
    if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '\\') {
      ++i;
    } else if (c == '0' || c == '#') {
      if (shape.has_point) {
        ++shape.fraction_placeholders;
        if (c == '0') shape.min_fraction_digits = shape.fraction_placeholders;
      } else {
        // A comma proves to be a grouping mark only once another whole digit follows; until then
        // it may still be a scaling mark.
        if (pending_commas > 0) shape.grouped = true;
        pending_commas = 0;
        ++shape.whole_placeholders;
        // Once a '0' is seen, later '#' placeholders count as required too: "#0##" needs at least
        // three whole digits.
        seen_zero = seen_zero || c == '0';
        if (seen_zero) ++shape.min_whole_digits;
        after_digit = true;
      }
    } else if (c == ',' && !shape.has_point && after_digit) {
      ++pending_commas;
    } else if (c == '.' && !shape.has_point) {
      shape.has_point = true;
      shape.scale -= 3 * pending_commas;
      pending_commas = 0;
    } else if (c == '%') {
      shape.scale += 2;
    } else if (section.substr(i).starts_with(kPerMille)) {
      shape.scale += 3;
    }
  }
  // Without a point, the end of the section takes its place: "0,," divides by a million.
  if (!shape.has_point) shape.scale -= 3 * pending_commas;
  return shape;
}

DecimalDigits Scaled(DecimalDigits digits, int scale) {
  // Zero is left alone because a larger point would raise the whole digit count in WriteSection
  // and could add surplus zeros.
  if (!digits.IsZero()) digits.point += scale;
  return digits;
}

// Writes the section: literals in place, the whole digits at the whole placeholders (extra
// leading digits at the first one), the rounded fraction at the fraction placeholders.
std::string WriteSection(std::string_view section, const SectionShape& shape, const DecimalDigits& number,
                         const Culture& culture) {
  std::string out;
  int fraction_count = shape.min_fraction_digits;
  // Looks from the farthest optional place towards the point for the first non-zero digit, so
  // trailing zeros are dropped. With "0.0##" and 1.25 it stops at position -2 and writes two
  // places.
  for (int position = -shape.fraction_placeholders; position < -fraction_count; ++position) {
    if (number.DigitAt(position) != '0') {
      fraction_count = -position;
      break;
    }
  }
  // Positions are powers of ten with units at 0, so whole_count is one above the highest position
  // to write.
  const int whole_count = std::max(number.point, shape.min_whole_digits);
  int whole_seen = 0;
  int fraction_seen = 0;
  bool in_fraction = false;
  char quote = 0;
  for (std::size_t i = 0; i < section.size(); ++i) {
    const char c = section[i];
    if (quote) {
      if (c == quote) {
        quote = 0;
      } else {
        out.push_back(c);
      }
      continue;
    }
    if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '\\') {
      if (i + 1 < section.size()) out.push_back(section[++i]);
    } else if (c == '0' || c == '#') {
      if (in_fraction) {
        ++fraction_seen;
        if (fraction_seen <= fraction_count) out.push_back(number.DigitAt(-fraction_seen));
        continue;
      }
      const int placeholder_position = shape.whole_placeholders - 1 - whole_seen;  // units = 0
      ++whole_seen;
      // The first placeholder also takes the digits that have no placeholder of their own. With
      // "#,##0" and 1234567 it stands at position 3 but writes positions 6 down to 3, giving
      // "1,234," before the other three digits.
      const int first = whole_seen == 1 ? whole_count - 1 : placeholder_position;
      for (int position = first; position >= placeholder_position; --position) {
        // An optional placeholder above the number's highest digit writes nothing, which also
        // keeps separators from leading the text.
        if (position >= whole_count) continue;
        out.push_back(number.DigitAt(position));
        // The separator follows a digit whose position is a multiple of the group size, except the
        // units digit.
        if (shape.grouped && culture.group_size > 0 && position > 0 && position % culture.group_size == 0) {
          out += culture.thousands_separator;
        }
      }
    } else if (c == '.') {
      if (!in_fraction) {
        in_fraction = true;
        if (fraction_count > 0) out += culture.decimal_mark;
      }
    } else if (c == ',') {
      // Grouping and scaling marks; neither is written.
    } else if (c == '%') {
      out.push_back('%');
    } else {
      // Works byte by byte, so a multi-byte character such as '‰' passes through unchanged.
      out.push_back(c);
    }
  }
  return out;
}

}  // namespace

std::string FormatCustom(const NumberSource& number, std::string_view pattern, const Culture& culture) {
  const auto sections = SplitSections(pattern);
  auto format_with = [&](std::string_view section, bool sign) {
    const SectionShape shape = ReadShape(section);
    // Places are counted before the shift, so a percent pattern needs two more of them: 0.123 with
    // "0%" is taken to two places or better, becomes 12.3 and is rounded to 12.
    DecimalDigits digits = Scaled(number.ForFraction(shape.fraction_placeholders + shape.scale), shape.scale);
    digits.RoundAtFraction(shape.fraction_placeholders);
    std::string text = WriteSection(section, shape, digits, culture);
    // The sign depends on the rounded digits, so -0.001 with "0.00" gives "0.00" without a minus.
    return std::pair{digits.IsZero(), sign && !digits.IsZero() ? culture.negative_sign + text : text};
  };
  const bool negative = number.Negative();
  std::string_view section = sections[0];
  bool add_sign = negative;
  // A negative section supplies its own sign in its literals. When it is empty, the first section
  // is used with the culture's sign in front.
  if (negative && sections.size() >= 2 && !sections[1].empty()) {
    section = sections[1];
    add_sign = false;
  }
  auto [is_zero, text] = format_with(section, add_sign);
  // Formats again from the original number, since the zero section may have other placeholders and
  // scaling.
  if (is_zero && sections.size() == 3) return format_with(sections[2], false).second;
  return text;
}

}  // namespace engine::text_detail
