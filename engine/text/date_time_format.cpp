/*
 * Converts DateTime values to text and back through one shared path: Resolve turns a format into a
 * pattern and a culture, and Tokenize cuts that pattern into field and literal tokens. Writing
 * passes the tokens to AppendField. Reading passes them to a DateReader, which collects raw
 * numbers in ParsedFields, and Build then checks those together and makes the date. Text that
 * doesn't fit gives an empty optional, while a malformed pattern throws FormatError. Lower-cased
 * culture names outlive a call in a per-thread store.
 */
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/text/casing.h"
#include "engine/text/date_time.h"
#include "engine/text/format_error.h"

namespace engine {
namespace {

// One piece of a date pattern: a field letter repeated `count` times, or literal text.
struct PatternToken {
  // Zero marks a literal token, so `count` has a meaning just for fields and `literal` just for
  // the rest.
  char field = 0;
  int count = 0;
  std::string literal;
};

bool IsFieldLetter(char c) { return std::string_view("dfFhHmMsty").find(c) != std::string_view::npos; }

// Throws FormatError for an open quote or a trailing backslash, before anything is written or
// read.
std::vector<PatternToken> Tokenize(std::string_view pattern, const Culture& culture) {
  std::vector<PatternToken> tokens;
  auto literal = [&](std::string_view text) {
    // Neighbouring literal pieces share one token; a field token in between starts a new one.
    if (tokens.empty() || tokens.back().field != 0) tokens.push_back({});
    tokens.back().literal += text;
  };
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (IsFieldLetter(c)) {
      std::size_t end = i;
      while (end < pattern.size() && pattern[end] == c) ++end;
      // The run length picks the form of the field: "dddd" becomes one token {d, 4}, the day name,
      // not four day numbers.
      tokens.push_back({c, static_cast<int>(end - i), {}});
      // Stops on the last letter of the run because the loop's own ++i steps past it.
      i = end - 1;
    } else if (c == '\'' || c == '"') {
      // The closing quote must be the same character as the opening one, so "o'clock" in double
      // quotes keeps its apostrophe.
      const std::size_t close = pattern.find(c, i + 1);
      if (close == std::string_view::npos)
        throw FormatError("Unterminated quote in date format \"" + std::string(pattern) + "\"");
      literal(pattern.substr(i + 1, close - i - 1));
      i = close;
    } else if (c == '\\') {
      if (i + 1 >= pattern.size()) throw FormatError("Trailing '\\' in date format \"" + std::string(pattern) + "\"");
      // Takes the next character as it is, even a field letter, a quote or another backslash.
      literal(pattern.substr(++i, 1));
    } else if (c == '%') {
      // Marks a one-letter custom pattern; writes nothing.
    } else if (c == '/') {
      literal(culture.date_separator);
    } else if (c == ':') {
      literal(culture.time_separator);
    } else {
      literal(pattern.substr(i, 1));
    }
  }
  return tokens;
}

// Owns the pattern text but borrows the culture, which must outlive it.
struct ResolvedPattern {
  std::string pattern;
  const Culture* culture;
};

// Expands a one-letter standard format into the culture's pattern; fixed forms use the
// invariant culture.
ResolvedPattern Resolve(std::string_view format, const Culture& culture) {
  if (format.empty()) format = "G";
  // Length alone separates the two kinds: "d" is the culture's short date, while "%d" has two
  // characters and so is a custom pattern giving the bare day number.
  if (format.size() != 1) return {std::string(format), &culture};
  const auto join = [](const std::string& a, const std::string& b) { return a + " " + b; };
  switch (format[0]) {
    case 'd':
      return {culture.short_date_pattern, &culture};
    case 'D':
      return {culture.long_date_pattern, &culture};
    case 't':
      return {culture.short_time_pattern, &culture};
    case 'T':
      return {culture.long_time_pattern, &culture};
    case 'f':
      return {join(culture.long_date_pattern, culture.short_time_pattern), &culture};
    case 'F':
      return {join(culture.long_date_pattern, culture.long_time_pattern), &culture};
    case 'g':
      return {join(culture.short_date_pattern, culture.short_time_pattern), &culture};
    case 'G':
      return {join(culture.short_date_pattern, culture.long_time_pattern), &culture};
    case 'm':
    case 'M':
      return {culture.month_day_pattern, &culture};
    case 'y':
    case 'Y':
      return {culture.year_month_pattern, &culture};
    case 's':
      // The quotes keep ':' a plain colon; unquoted, Tokenize would swap in the culture's time
      // separator.
      return {"yyyy'-'MM'-'dd'T'HH':'mm':'ss", &Culture::Invariant()};
    case 'o':
    case 'O':
      return {"yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff", &Culture::Invariant()};
    default:
      throw FormatError("Unknown date format \"" + std::string(format) + "\"");
  }
}

// Pads but does not cut: 7 with two digits gives "07", and 2024 with three stays "2024". Expects a
// value that is not negative, since a sign would count as a digit.
void AppendNumber(std::string& out, long value, int min_digits) {
  std::string digits = std::to_string(value);
  if (static_cast<int>(digits.size()) < min_digits)
    out.append(static_cast<std::size_t>(min_digits) - digits.size(), '0');
  out += digits;
}

constexpr int kMaxFractionDigits = 7;

void AppendField(std::string& out, const PatternToken& token, DateTime value, const Culture& culture) {
  const int count = token.count;
  // Longer runs of the time letters act like two, so "HHH" writes what "HH" does.
  const auto two = std::min(count, 2);
  switch (token.field) {
    case 'y':
      if (count <= 2) {
        // Keeps the last two digits of the year: 2005 gives "5" for "y" and "05" for "yy".
        AppendNumber(out, value.Year() % 100, count);
      } else {
        AppendNumber(out, value.Year(), count);
      }
      break;
    case 'M':
      if (count >= 4) {
        // Months count from 1 and the name arrays from 0.
        out += culture.month_names[static_cast<std::size_t>(value.Month() - 1)];
      } else if (count == 3) {
        out += culture.abbreviated_month_names[static_cast<std::size_t>(value.Month() - 1)];
      } else {
        AppendNumber(out, value.Month(), count);
      }
      break;
    case 'd':
      if (count >= 4) {
        // The enum starts with Sunday at 0, so the culture's day names must be listed from Sunday
        // too.
        out += culture.day_names[static_cast<std::size_t>(value.DayOfWeek())];
      } else if (count == 3) {
        out += culture.abbreviated_day_names[static_cast<std::size_t>(value.DayOfWeek())];
      } else {
        AppendNumber(out, value.Day(), count);
      }
      break;
    case 'h':
      // Maps 0..23 onto 12, 1..11: hour 0 gives 11 % 12 + 1 = 12, hour 13 gives 24 % 12 + 1 = 1,
      // and noon stays 12.
      AppendNumber(out, (value.Hour() + 11) % 12 + 1, two);
      break;
    case 'H':
      AppendNumber(out, value.Hour(), two);
      break;
    case 'm':
      AppendNumber(out, value.Minute(), two);
      break;
    case 's':
      AppendNumber(out, value.Second(), two);
      break;
    case 't': {
      const std::string& designator = value.Hour() < 12 ? culture.am_designator : culture.pm_designator;
      out += count == 1 ? designator.substr(0, 1) : designator;
      break;
    }
    case 'f':
    case 'F': {
      // Ticks of 100 ns hold seven fraction digits, so a longer run has nothing to show.
      if (count > kMaxFractionDigits) throw FormatError("Too many fraction digits in a date format");
      // Adding a whole second puts a 1 in front that preserves leading zeros, and substr(1) takes
      // it off again. For 0.05 s, 500000 ticks become "10500000" and then "0500000".
      std::string digits =
          std::to_string(value.Ticks() % TimeSpan::kTicksPerSecond + TimeSpan::kTicksPerSecond).substr(1);
      // Cuts without rounding, so 0.19 s under "f" gives "1" and the fraction can't carry into the
      // seconds.
      digits.resize(static_cast<std::size_t>(count));
      if (token.field == 'F') {
        while (!digits.empty() && digits.back() == '0') digits.pop_back();
      }
      out += digits;
      break;
    }
  }
}

template <std::size_t N>
using Names = std::array<std::string, N>;

// The names a date text may spell.
struct DateNames {
  Names<12> months;
  Names<12> abbreviatedMonths;
  Names<7> days;
  Names<7> abbreviatedDays;
  // AM is at index 0 and PM at index 1; ReadField tells them apart by that index.
  Names<2> designators;
};

// A culture's names as it spells them and lower-cased.
struct CultureNames {
  // Kept beside the lower-cased set to recognise the culture again and to give each name's length
  // in unchanged text.
  DateNames spelled;
  DateNames lowered;
};

// Compares the strings themselves, not the culture's address, so a culture whose names were edited
// after being stored no longer matches its old entry.
bool SpellsAs(const DateNames& names, const Culture& culture) {
  return names.months == culture.month_names && names.abbreviatedMonths == culture.abbreviated_month_names &&
         names.days == culture.day_names && names.abbreviatedDays == culture.abbreviated_day_names &&
         names.designators[0] == culture.am_designator && names.designators[1] == culture.pm_designator;
}

template <std::size_t N>
Names<N> Lowered(const Names<N>& names, const Culture& culture) {
  Names<N> lowered;
  for (std::size_t i = 0; i < N; ++i) lowered[i] = ToLower(names[i], culture);
  return lowered;
}

CultureNames NamesOf(const Culture& culture) {
  // Copies the strings, because the stored record may outlive the culture it was made from.
  DateNames spelled{culture.month_names,
                    culture.abbreviated_month_names,
                    culture.day_names,
                    culture.abbreviated_day_names,
                    {culture.am_designator, culture.pm_designator}};
  DateNames lowered{Lowered(spelled.months, culture), Lowered(spelled.abbreviatedMonths, culture),
                    Lowered(spelled.days, culture), Lowered(spelled.abbreviatedDays, culture),
                    Lowered(spelled.designators, culture)};
  return {std::move(spelled), std::move(lowered)};
}

// Names are lower-cased once, not at every reading: that took most of a parse's time. A culture
// is a plain record that callers build and change, so a kept copy serves whichever culture
// still spells its names as the copy does; the few most recent ones are kept.
const CultureNames& NamesFor(const Culture& culture) {
  constexpr std::size_t kKept = 4;
  // Each thread has its own store, so no lock is needed. The returned reference holds until later
  // misses on the same thread come round to its slot.
  thread_local std::array<std::optional<CultureNames>, kKept> kept;
  thread_local std::size_t oldest = 0;
  for (const std::optional<CultureNames>& names : kept) {
    if (names && SpellsAs(names->spelled, culture)) return *names;
  }
  std::optional<CultureNames>& slot = kept[oldest];
  // Slots are refilled in turn, and a hit does not change that order. A fifth distinct culture
  // replaces the first one stored.
  oldest = (oldest + 1) % kKept;
  slot = NamesOf(culture);
  return *slot;
}

// Fields read from a text, before they are checked as a whole.
struct ParsedFields {
  // Parts the pattern doesn't mention keep these values, so "10:30" read by a time pattern becomes
  // 0001-01-01 10:30. Year 1 is not a leap year, so February 29 fails under a pattern without a
  // year.
  int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  std::int64_t fraction_ticks = 0;
  std::optional<int> day_of_week;
  // Unset means no designator was read, which Build must tell apart from an explicit AM.
  std::optional<bool> pm;
  bool twelve_hour = false;
};

// Walks once through the text with a cursor that doesn't go back after a failure, so each attempt
// needs a new reader. It borrows the text and the culture, and both must outlive it.
class DateReader {
 public:
  DateReader(std::string_view text, const Culture& culture, bool lenient)
      : text_(text), culture_(culture), lenient_(lenient) {}

  // Stops at the first token that fails, leaving `fields` partly filled and not to be used. When a
  // field occurs twice in a pattern, the later reading overwrites the earlier.
  bool ReadAll(const std::vector<PatternToken>& tokens, ParsedFields& fields) {
    for (const PatternToken& token : tokens) {
      if (!(token.field == 0 ? ReadLiteral(token.literal) : ReadField(token, fields))) return false;
    }
    if (lenient_) SkipBlanks();
    // Leftover text is a failure. This is how "2024-05-06 10:00" is refused by "yyyy-M-d" and goes
    // on to a form with a time.
    return at_ == text_.size();
  }

 private:
  void SkipBlanks() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  }

  bool ReadLiteral(std::string_view literal) {
    for (const char c : literal) {
      // A blank in the pattern accepts a run of blanks or none, so "MMMM d, yyyy" also takes "May
      // 5,2024". In exact reading it stands for exactly one blank.
      if (lenient_ && c == ' ') {
        SkipBlanks();
        continue;
      }
      // Literals must agree in case as well, unlike names.
      if (at_ >= text_.size() || text_[at_] != c) return false;
      ++at_;
    }
    return true;
  }

  // Takes as many digits as the maximum allows and doesn't give them back: "Hmm" on "930" reads
  // hour 93 and leaves one digit for the minutes, so the exact reading fails. With a minimum of 0,
  // no digits count as the value 0.
  std::optional<int> ReadDigits(int min_digits, int max_digits) {
    int value = 0;
    int count = 0;
    while (count < max_digits && at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') {
      value = value * 10 + (text_[at_++] - '0');
      ++count;
    }
    if (count < min_digits) return std::nullopt;
    return value;
  }

  // Index of the longest name of the list the text continues with, compared without case.
  template <std::size_t N>
  std::optional<int> ReadName(Names<N> DateNames::*list) {
    const CultureNames& names = NamesFor(culture_);
    const Names<N>& spelled = names.spelled.*list;
    const Names<N>& lowered = names.lowered.*list;
    std::optional<int> best;
    std::size_t best_length = 0;
    std::string ahead;  // the text ahead lower-cased, as long as the last name tried
    std::size_t ahead_length = 0;
    for (std::size_t i = 0; i < N; ++i) {
      const std::size_t length = spelled[i].size();
      // Skips empty names, names that can't fit in the rest of the text and those no longer than
      // the best match. With "Jun" and "June" both listed, "June" wins, and of two equal names the
      // first does.
      if (length == 0 || length <= best_length || text_.size() - at_ < length) continue;
      // Names of equal length that follow each other reuse the same lowered slice instead of
      // lowering it again.
      if (length != ahead_length) {
        ahead = ToLower(text_.substr(at_, length), culture_);
        ahead_length = length;
      }
      if (ahead == lowered[i]) {
        best = static_cast<int>(i);
        best_length = length;
      }
    }
    // Without a match this adds 0 and the cursor stays where it was.
    at_ += best_length;
    return best;
  }

  bool ReadField(const PatternToken& token, ParsedFields& fields) {
    const int count = token.count;
    // Exact reading wants the written width; the usual reading takes one or two digits.
    const int min_digits = lenient_ ? 1 : std::min(count, 2);
    std::optional<int> value;
    switch (token.field) {
      case 'y':
        if (count <= 2) {
          value = ReadDigits(lenient_ ? 1 : count, 2);
          // Two-digit years fall in 1950..2049: 49 becomes 2049 and 50 becomes 1950.
          if (value) fields.year = *value < 50 ? 2000 + *value : 1900 + *value;
        } else {
          // Room for four digits even under "yyy", since AppendNumber writes 2024 in full there. A
          // short year is taken as written, so the lenient reading of "24" is the year 24.
          value = ReadDigits(lenient_ ? 1 : count, std::max(count, 4));
          if (value) fields.year = *value;
        }
        return value.has_value();
      case 'M':
        value = count >= 4   ? ReadName(&DateNames::months)
                : count == 3 ? ReadName(&DateNames::abbreviatedMonths)
                             : ReadDigits(min_digits, 2);
        // A name gives an index from 0 and a number is already from 1, so the name forms add one.
        if (value) fields.month = count >= 3 ? *value + 1 : *value;
        return value.has_value();
      case 'd':
        if (count >= 3) {
          value = count >= 4 ? ReadName(&DateNames::days) : ReadName(&DateNames::abbreviatedDays);
          // Does not choose the date; Build compares it with the weekday of the finished date.
          fields.day_of_week = value;
        } else {
          value = ReadDigits(min_digits, 2);
          if (value) fields.day = *value;
        }
        return value.has_value();
      case 'h':
      case 'H':
        // Values such as 99 pass here, because ranges are checked in Build once the other fields
        // are known.
        value = ReadDigits(min_digits, 2);
        if (value) fields.hour = *value;
        fields.twelve_hour = fields.twelve_hour || token.field == 'h';
        return value.has_value();
      case 'm':
        value = ReadDigits(min_digits, 2);
        if (value) fields.minute = *value;
        return value.has_value();
      case 's':
        value = ReadDigits(min_digits, 2);
        if (value) fields.second = *value;
        return value.has_value();
      case 't': {
        value = ReadName(&DateNames::designators);
        if (value) fields.pm = *value == 1;
        // A culture with both designators empty writes nothing for this field, so reading nothing
        // is accepted.
        return value.has_value() || (culture_.am_designator.empty() && culture_.pm_designator.empty());
      }
      case 'f':
      case 'F': {
        if (count > kMaxFractionDigits) return false;
        const std::size_t start = at_;
        // An exact "f" run needs its full width; "F" and the lenient reading accept fewer digits,
        // even none.
        value = ReadDigits(token.field == 'f' && !lenient_ ? count : 0, count);
        if (!value) return false;
        std::int64_t ticks = *value;
        // Scales by the digits consumed, not by the value, because leading zeros vanish in the
        // number: "05" is 5 over two digits, so five steps give 500000 ticks, or 0.05 s.
        for (auto digits = at_ - start; digits < kMaxFractionDigits; ++digits) ticks *= 10;
        fields.fraction_ticks = ticks;
        return true;
      }
    }
    return false;
  }

  std::string_view text_;
  const Culture& culture_;
  bool lenient_;
  std::size_t at_ = 0;
};

std::optional<DateTime> Build(const ParsedFields& fields) {
  int hour = fields.hour;
  if (fields.twelve_hour || fields.pm) {
    // Checked before the conversion below, which would otherwise fold 13 or 0 into a valid hour. A
    // designator brings in the 1..12 range even if the pattern used "H".
    if (hour < 1 || hour > 12) return std::nullopt;
    // The remainder turns 12 into 0 first, so 12 AM is 0, 12 PM is 12 and 1 PM is 13.
    hour = hour % 12 + (fields.pm.value_or(false) ? 12 : 0);
  }
  // Year and month come before the DaysInMonth call, which is then reached with valid arguments.
  // The time parts need no lower bound, as ReadDigits takes no minus sign. Passing these checks
  // also keeps the DateTime constructor from throwing.
  if (fields.year < 1 || fields.year > 9999 || fields.month < 1 || fields.month > 12 || fields.day < 1 ||
      fields.day > DateTime::DaysInMonth(fields.year, fields.month) || hour > 23 || fields.minute > 59 ||
      fields.second > 59) {
    return std::nullopt;
  }
  // The fraction is at most 9999999 ticks, less than a second, so even the last second of 9999
  // stays within kMaxTicks.
  const DateTime value = DateTime(fields.year, fields.month, fields.day, hour, fields.minute, fields.second) +
                         TimeSpan(fields.fraction_ticks);
  // A weekday name that contradicts the date rejects the whole text.
  if (fields.day_of_week && static_cast<int>(value.DayOfWeek()) != *fields.day_of_week) return std::nullopt;
  return value;
}

// Returns empty when the text doesn't fit, but lets the FormatError of a bad pattern through;
// callers decide what to do with it.
std::optional<DateTime> ParseWith(std::string_view text, std::string_view format, const Culture& culture,
                                  bool lenient) {
  const ResolvedPattern resolved = Resolve(format, culture);
  ParsedFields fields;
  DateReader reader(text, *resolved.culture, lenient);
  if (!reader.ReadAll(Tokenize(resolved.pattern, *resolved.culture), fields)) return std::nullopt;
  return Build(fields);
}

// Gives a view into the caller's text, not a copy. Tabs and line ends are removed here at the
// ends, while SkipBlanks passes over spaces alone.
std::string_view TrimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

std::string DateTime::ToText(std::string_view format, const Culture& culture) const {
  const ResolvedPattern resolved = Resolve(format, culture);
  std::string out;
  for (const PatternToken& token : Tokenize(resolved.pattern, *resolved.culture)) {
    if (token.field == 0) {
      out += token.literal;
    } else {
      AppendField(out, token, *this, *resolved.culture);
    }
  }
  return out;
}

std::optional<DateTime> DateTime::TryParseExact(std::string_view text, std::string_view format,
                                                const Culture& culture) {
  // Gives a bad format the same empty result as unsuitable text; ParseExact lets the two differ by
  // message.
  try {
    return ParseWith(text, format, culture, false);
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

DateTime DateTime::ParseExact(std::string_view text, std::string_view format, const Culture& culture) {
  if (auto value = ParseWith(text, format, culture, false)) return *value;
  throw FormatError("String '" + std::string(text) + "' was not recognized as a valid DateTime for the format \"" +
                    std::string(format) + "\".");
}

std::optional<DateTime> DateTime::TryParse(std::string_view text, const Culture& culture) {
  // Tried in this order, and the first fit wins. The one-letter entries are standard formats and
  // so follow the culture. "12:30:05.25" after a date fails the form ending in "s", since ".25" is
  // left over, and fits the next one. Quoted slashes are literal, unquoted colons follow the
  // culture.
  static constexpr std::string_view kUsualForms[] = {"yyyy-M-d",
                                                     "yyyy-M-d H:m",
                                                     "yyyy-M-d H:m:s",
                                                     "yyyy-M-d H:m:s.FFFFFFF",
                                                     "yyyy-M-dTH:m:s",
                                                     "yyyy-M-dTH:m:s.FFFFFFF",
                                                     "yyyy'/'M'/'d",
                                                     "yyyy'/'M'/'d H:m:s",
                                                     "d MMMM yyyy",
                                                     "d MMM yyyy",
                                                     "MMMM d, yyyy",
                                                     "MMM d, yyyy",
                                                     "d",
                                                     "g",
                                                     "G",
                                                     "D",
                                                     "f",
                                                     "F"};
  text = TrimBlanks(text);
  for (const std::string_view form : kUsualForms) {
    // Each try builds a new reader and new fields, so a failed form leaves nothing behind for the
    // next.
    if (auto value = ParseWith(text, form, culture, true)) return value;
  }
  return std::nullopt;
}

DateTime DateTime::Parse(std::string_view text, const Culture& culture) {
  if (auto value = TryParse(text, culture)) return *value;
  throw FormatError("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
}

}  // namespace engine
