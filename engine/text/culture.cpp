/*
 * Builds the three built-in cultures and holds the one in use. Each built-in is made on first
 * request and then stays constant, while the current culture is a separate copy in one
 * process-wide slot. SetCurrent and ResetCurrent overwrite that slot in place, which leaves the
 * built-ins untouched and lets earlier references from Current see the new contents.
 */
#include "engine/text/culture.h"

namespace engine {
namespace {

// Month tables are indexed by month minus one, so January must stay first.
const std::array<std::string, 12> kEnglishMonths = {"January",   "February", "March",    "April",
                                                    "May",       "June",     "July",     "August",
                                                    "September", "October",  "November", "December"};
const std::array<std::string, 12> kEnglishShortMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const std::array<std::string, 7> kEnglishDays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                 "Thursday", "Friday", "Saturday"};
const std::array<std::string, 7> kEnglishShortDays = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

// Fields not assigned here, such as the signs, the group size and the currency decimals, keep the
// defaults of the struct.
Culture MakeInvariant() {
  Culture c;
  c.thousands_separator = ",";
  c.decimal_mark = ".";
  c.currency_pattern = "¤n";
  c.negative_currency_pattern = "-¤n";
  c.percent_pattern = "n %";
  c.month_names = kEnglishMonths;
  c.abbreviated_month_names = kEnglishShortMonths;
  c.day_names = kEnglishDays;
  c.abbreviated_day_names = kEnglishShortDays;
  c.am_designator = "AM";
  c.pm_designator = "PM";
  c.date_separator = "/";
  c.time_separator = ":";
  c.short_date_pattern = "MM/dd/yyyy";
  c.long_date_pattern = "dddd, dd MMMM yyyy";
  c.short_time_pattern = "HH:mm";
  c.long_time_pattern = "HH:mm:ss";
  c.month_day_pattern = "MMMM dd";
  c.year_month_pattern = "yyyy MMMM";
  return c;
}

// Starts from the invariant culture, so separators, names and AM/PM designators carry over. A
// change to MakeInvariant therefore reaches this culture too, unless the field is overwritten
// below.
Culture MakeEnglishUnitedStates() {
  Culture c = MakeInvariant();
  c.name = "en-US";
  c.currency_pattern = "$n";
  c.negative_currency_pattern = "-$n";
  c.percent_pattern = "n%";
  c.short_date_pattern = "M/d/yyyy";
  c.long_date_pattern = "dddd, MMMM d, yyyy";
  c.short_time_pattern = "h:mm tt";
  c.long_time_pattern = "h:mm:ss tt";
  c.month_day_pattern = "MMMM d";
  c.year_month_pattern = "MMMM yyyy";
  return c;
}

// Starts from a blank record rather than the invariant one. A text field with no default in the
// struct stays empty unless it is set here, as the AM and PM designators do.
Culture MakeGerman() {
  Culture c;
  c.name = "de-DE";
  c.thousands_separator = ".";
  c.decimal_mark = ",";
  c.currency_pattern = "n €";
  c.negative_currency_pattern = "-n €";
  c.percent_pattern = "n %";
  c.month_names = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                   "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
  c.abbreviated_month_names = {"Jan", "Feb", "Mär", "Apr", "Mai", "Jun", "Jul", "Aug", "Sep", "Okt", "Nov", "Dez"};
  // Sunday first, as in the English tables; starting the week on Monday here would shift every
  // name by one day.
  c.day_names = {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"};
  c.abbreviated_day_names = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
  c.date_separator = ".";
  c.time_separator = ":";
  c.short_date_pattern = "dd.MM.yyyy";
  c.long_date_pattern = "dddd, d. MMMM yyyy";
  c.short_time_pattern = "HH:mm";
  c.long_time_pattern = "HH:mm:ss";
  c.month_day_pattern = "d. MMMM";
  c.year_month_pattern = "MMMM yyyy";
  return c;
}

// A function-local static is built on first use, so the slot is ready even when another file's
// static initialiser asks for it.
Culture& CurrentSlot() {
  static Culture current = Culture::EnglishUnitedStates();
  return current;
}

}  // namespace

const Culture& Culture::Invariant() {
  static const Culture culture = MakeInvariant();
  return culture;
}

const Culture& Culture::EnglishUnitedStates() {
  static const Culture culture = MakeEnglishUnitedStates();
  return culture;
}

const Culture& Culture::German() {
  static const Culture culture = MakeGerman();
  return culture;
}

const Culture* Culture::Find(std::string_view name) {
  // Names are compared exactly, including case, so "de-de" finds nothing. The pointers refer to
  // statics and stay valid after the loop's list is gone.
  for (const Culture* culture : {&Invariant(), &EnglishUnitedStates(), &German()}) {
    if (culture->name == name) return culture;
  }
  return nullptr;
}

const Culture& Culture::Current() { return CurrentSlot(); }

// Copies the whole record, so the caller's object need not outlive the call. Views into strings of
// the previous contents may dangle afterwards, so fetch them again from Current.
void Culture::SetCurrent(const Culture& culture) { CurrentSlot() = culture; }

void Culture::ResetCurrent() { CurrentSlot() = EnglishUnitedStates(); }

}  // namespace engine
