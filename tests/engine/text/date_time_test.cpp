/*
 * Pins down how DateTime and TimeSpan compute, print and parse, using exact fields, ticks and
 * texts. Printing runs one table of formats under the US and the German culture. Parsing is
 * checked in an exact form, bound to a given format, and in a usual form that accepts several
 * spellings. The Try forms answer nullopt for text they can't read, where Parse and ParseExact
 * throw FormatError; invalid fields and results out of range throw standard exceptions instead.
 */
#include "engine/text/date_time.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/text/format_error.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

const Culture& kUs = Culture::EnglishUnitedStates();
const Culture& kDe = Culture::German();

TEST(DateTime, CalendarFieldsFromTicks) {
  const DateTime leap_day(2024, 2, 29, 23, 59, 58, 250);
  EXPECT_EQ(leap_day.Year(), 2024);
  EXPECT_EQ(leap_day.Month(), 2);
  EXPECT_EQ(leap_day.Day(), 29);
  // January's 31 days plus 29.
  EXPECT_EQ(leap_day.DayOfYear(), 60);
  EXPECT_EQ(leap_day.DayOfWeek(), DayOfWeek::Thursday);
  EXPECT_EQ(leap_day.Hour(), 23);
  EXPECT_EQ(leap_day.Millisecond(), 250);
  // A tick is 100 ns and ticks count from 1 January 0001: 719,162 days of 864,000,000,000 ticks
  // each.
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 621'355'968'000'000'000);
  // A default DateTime is 1 January 0001, the lowest value there is, which is why going back from
  // it must throw further down.
  EXPECT_EQ(DateTime().DayOfWeek(), DayOfWeek::Monday);
  EXPECT_EQ(DateTime(DateTime::kMaxTicks).Year(), 9999);
}

TEST(DateTime, ArithmeticAndWholeDaysBetween) {
  const DateTime start(2023, 12, 31, 22, 0, 0);
  EXPECT_EQ(start.AddHours(3), DateTime(2024, 1, 1, 1, 0, 0));
  EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));  // clipped to the month
  EXPECT_EQ(DateTime(2024, 2, 29).AddYears(1), DateTime(2025, 2, 28));
  // February 2024 has 29 days, and the difference counts elapsed days without either end being
  // added.
  EXPECT_EQ((DateTime(2024, 3, 1) - DateTime(2024, 2, 1)).Days(), 29);
  EXPECT_EQ((DateTime(2024, 3, 1, 12, 0, 0) - DateTime(2024, 3, 1)).TotalHours(), 12.0);
}

TEST(DateTime, InvalidFieldsAndOverflowThrow) {
  EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
  EXPECT_THROW(DateTime(2024, 1, 1, 24), std::out_of_range);
  EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
  // The last day of the range is valid by itself; the step into year 10000 is what throws.
  EXPECT_THROW(DateTime(9999, 12, 31).AddDays(1), std::out_of_range);
  EXPECT_THROW(DateTime().AddSeconds(-1), std::out_of_range);
  EXPECT_THROW(DateTime().AddMonths(-1), std::out_of_range);
}

struct DateFormatCase {
  const char* format;
  const char* us;
  const char* de;
};

class DateFormat : public test_support::EngineTest, public ::testing::WithParamInterface<DateFormatCase> {};

TEST_P(DateFormat, WritesUnderBothCultures) {
  // Single-digit month, day, minute and second, and 45 ms, make missing or surplus leading zeros
  // show up in the table's texts.
  const DateTime when(2024, 3, 5, 14, 7, 9, 45);
  const DateFormatCase& c = GetParam();
  EXPECT_EQ(when.ToText(c.format, kUs), c.us) << c.format;
  EXPECT_EQ(when.ToText(c.format, kDe), c.de) << c.format;
}

// A single letter is a standard format, so "d" gives the short date, while "%d" forces the custom
// meaning, the bare day number. "/" stands for the culture's date separator and turns into "." in
// German. Quoted text is copied as it is. German has no PM designator, so "tt" writes nothing and
// leaves the blank before it at the end of "Di 24 at 2 ".
INSTANTIATE_TEST_SUITE_P(
    Cases, DateFormat,
    testing::Values(DateFormatCase{"yyyy-MM-dd HH:mm:ss", "2024-03-05 14:07:09", "2024-03-05 14:07:09"},
                    DateFormatCase{"d MMMM yyyy", "5 March 2024", "5 März 2024"},
                    DateFormatCase{"d MMM yyyy", "5 Mar 2024", "5 Mär 2024"},
                    DateFormatCase{"d", "3/5/2024", "05.03.2024"}, DateFormatCase{"t", "2:07 PM", "14:07"},
                    DateFormatCase{"G", "3/5/2024 2:07:09 PM", "05.03.2024 14:07:09"},
                    DateFormatCase{"D", "Tuesday, March 5, 2024", "Dienstag, 5. März 2024"},
                    DateFormatCase{"dd/MM/yyyy HH:mm", "05/03/2024 14:07", "05.03.2024 14:07"},
                    DateFormatCase{"HH:mm:ss.fff", "14:07:09.045", "14:07:09.045"},
                    DateFormatCase{"s", "2024-03-05T14:07:09", "2024-03-05T14:07:09"},
                    DateFormatCase{"ddd yy 'at' h tt", "Tue 24 at 2 PM", "Di 24 at 2 "},
                    DateFormatCase{"%d", "5", "5"}));

TEST(DateTime, BadFormatsThrow) {
  const DateTime when(2024, 3, 5);
  EXPECT_THROW(when.ToText("Q", kUs), FormatError);
  EXPECT_THROW(when.ToText("'open", kUs), FormatError);
  // Eight fraction digits, one more than the seven a 100 ns tick can fill.
  EXPECT_THROW(when.ToText("ffffffff", kUs), FormatError);
}

TEST(DateTime, ExactParseOfTheStoredForm) {
  EXPECT_EQ(DateTime::TryParseExact("2024-03-05 14:07:09", "yyyy-MM-dd HH:mm:ss", kUs), DateTime(2024, 3, 5, 14, 7, 9));
  EXPECT_EQ(DateTime::TryParseExact("5 März 2024", "d MMMM yyyy", kDe), DateTime(2024, 3, 5));
  EXPECT_EQ(DateTime::TryParseExact("5 mar 2024", "d MMM yyyy", kUs), DateTime(2024, 3, 5));
  // In turn: a one-digit month where "MM" needs two, missing seconds, a day February lacks, hour
  // 24, a trailing blank, empty text, and the format itself given as text. The exact form forgives
  // none of them.
  for (const char* bad : {"2024-3-05 14:07:09", "2024-03-05 14:07", "2024-02-30 00:00:00", "2024-03-05 24:00:00",
                          "2024-03-05 14:07:09 ", "", "yyyy-MM-dd HH:mm:ss"}) {
    EXPECT_EQ(DateTime::TryParseExact(bad, "yyyy-MM-dd HH:mm:ss", kUs), std::nullopt) << bad;
  }
  EXPECT_THROW(DateTime::ParseExact("junk", "yyyy-MM-dd HH:mm:ss", kUs), FormatError);
  // A broken format makes the Try form fail like unreadable text, whereas ToText throws for the
  // same format.
  EXPECT_EQ(DateTime::TryParseExact("x", "'open", kUs), std::nullopt);
}

TEST(DateTime, UsualParseReadsDatesWithoutLeadingZerosAndTheCultureForms) {
  EXPECT_EQ(DateTime::TryParse("2024-3-5", kUs), DateTime(2024, 3, 5));
  EXPECT_EQ(DateTime::TryParse(" 2024-03-05 7:05:00 ", kDe), DateTime(2024, 3, 5, 7, 5, 0));
  // The culture decides the order of the fields: "3/5" is month first in the US, and "5.3" below
  // is day first in German. Both mean 5 March.
  EXPECT_EQ(DateTime::TryParse("3/5/2024", kUs), DateTime(2024, 3, 5));
  EXPECT_EQ(DateTime::TryParse("5.3.2024", kDe), DateTime(2024, 3, 5));
  EXPECT_EQ(DateTime::TryParse("5 March 2024", kUs), DateTime(2024, 3, 5));
  EXPECT_EQ(DateTime::TryParse("2024-2-30", kUs), std::nullopt);
  EXPECT_EQ(DateTime::TryParse("tomorrow", kUs), std::nullopt);
  EXPECT_THROW(DateTime::Parse("", kUs), FormatError);
  // Whole seconds only, because the default text carries no fraction and the value has to come
  // back equal.
  const DateTime when(2031, 11, 30, 23, 4, 5);
  for (const Culture* culture : {&kUs, &kDe, &Culture::Invariant()}) {
    EXPECT_EQ(DateTime::TryParse(when.ToText({}, *culture), *culture), when) << culture->name;
  }
}

// Names are compared without case, and always as the culture spells them at the time: a culture
// is a record its owner may change between two parses.
TEST(DateTime, NamesAreReadAsTheCultureSpellsThemNow) {
  // A copy, so that renaming its months leaves the shared US culture as it was for other tests.
  Culture culture = kUs;
  EXPECT_EQ(DateTime::TryParseExact("5 MARCH 2024 3 pm", "d MMMM yyyy h tt", culture), DateTime(2024, 3, 5, 15, 0, 0));
  // The names are indexed from zero, so 2 is March.
  culture.month_names[2] = "Mars";
  culture.pm_designator = "Nachm.";
  EXPECT_EQ(DateTime::TryParseExact("5 mars 2024 3 NACHM.", "d MMMM yyyy h tt", culture),
            DateTime(2024, 3, 5, 15, 0, 0));
  // The old spellings must stop matching once the record has changed; names cached from the first
  // parse would still accept them.
  EXPECT_EQ(DateTime::TryParseExact("5 March 2024 3 PM", "d MMMM yyyy h tt", culture), std::nullopt);
  EXPECT_EQ(DateTime::TryParse("Tuesday, March 5, 2024", kUs), DateTime(2024, 3, 5));
  EXPECT_EQ(DateTime::TryParse("Dienstag, 5. März 2024", kDe), DateTime(2024, 3, 5));
}

TEST(TimeSpan, PartsAndTotals) {
  // 86,400,000 + 3,600,000 + 60,000 + 1,000 + 1 ms.
  const TimeSpan span = TimeSpan::FromMilliseconds(90'061'001.0);  // 1 d 1 h 1 min 1 s 1 ms
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 1);
  EXPECT_EQ(span.Minutes(), 1);
  EXPECT_EQ(span.Seconds(), 1);
  EXPECT_EQ(span.Milliseconds(), 1);
  EXPECT_DOUBLE_EQ(span.TotalMinutes(), 1501.0166833333333);
  // Minus 75.5 s is minus 1 min 15.5 s: each part carries the sign, and Seconds drops the half
  // towards zero. The text shows one sign in front and always seven fraction digits when there is
  // a fraction.
  const TimeSpan negative = -TimeSpan::FromSeconds(75.5);
  EXPECT_EQ(negative.Minutes(), -1);
  EXPECT_EQ(negative.Seconds(), -15);
  EXPECT_EQ(negative.ToText(), "-00:01:15.5000000");
  EXPECT_EQ(TimeSpan(0, 0, 0, 5).ToText(), "00:00:05");
}

TEST(TimeSpan, RejectsNaNAndOverflow) {
  EXPECT_THROW(TimeSpan::FromSeconds(std::nan("")), std::invalid_argument);
  // 1e20 days would need about 8.6e31 ticks, far beyond a 64-bit count.
  EXPECT_THROW(TimeSpan::FromDays(1e20), std::overflow_error);
  // One tick past the largest value must throw rather than wrap round to a negative span.
  EXPECT_THROW(TimeSpan(std::numeric_limits<std::int64_t>::max()) + TimeSpan(1), std::overflow_error);
}

}  // namespace
}  // namespace engine
