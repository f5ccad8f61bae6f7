#pragma once

#include <array>
#include <string>
#include <string_view>

namespace engine {

// The conventions numbers and dates are written and read with. A plain record, so tests can
// build their own; the built-in ones cover the default, the invariant rules and a culture with
// the other separators.
struct Culture {
  std::string name;  // "en-US", "de-DE"; empty for the invariant culture

  std::string thousands_separator;
  std::string decimal_mark;
  std::string negative_sign = "-";
  std::string positive_sign = "+";
  int group_size = 3;
  // Patterns where "n" stands for the formatted magnitude.
  std::string currency_pattern;           // "$n", "n €"
  std::string negative_currency_pattern;  // "-$n", "-n €"
  int currency_decimals = 2;
  std::string percent_pattern;  // "n%", "n %"
  std::string nan_symbol = "NaN";
  std::string positive_infinity_symbol = "Infinity";
  std::string negative_infinity_symbol = "-Infinity";

  std::array<std::string, 12> month_names;
  std::array<std::string, 12> abbreviated_month_names;
  std::array<std::string, 7> day_names;  // Sunday first
  std::array<std::string, 7> abbreviated_day_names;
  std::string am_designator;
  std::string pm_designator;
  std::string date_separator;  // what "/" in a date pattern writes
  std::string time_separator;  // what ":" in a date pattern writes
  std::string short_date_pattern;
  std::string long_date_pattern;
  std::string short_time_pattern;
  std::string long_time_pattern;
  std::string month_day_pattern;
  std::string year_month_pattern;

  static const Culture& Invariant();
  static const Culture& EnglishUnitedStates();
  static const Culture& German();
  // One of the built-in cultures by name ("" is the invariant one); nullptr when unknown.
  static const Culture* Find(std::string_view name);

  // The culture formatting and parsing use when the caller names none. Defaults to "en-US";
  // the reference stays valid but its contents change with SetCurrent.
  static const Culture& Current();
  static void SetCurrent(const Culture& culture);
  // Back to "en-US"; part of the engine's static-state reset.
  static void ResetCurrent();
};

}  // namespace engine
