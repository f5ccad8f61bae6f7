#pragma once

#include <array>
#include <concepts>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "engine/text/culture.h"
#include "engine/text/date_time.h"
#include "engine/text/number_format.h"
#include "engine/text/time_span.h"

namespace engine {

// Specialise with `static std::string Of(const T&)` to let a type of another module take part
// in composite formats (vectors, objects).
template <typename T>
struct TextForm;

template <typename T>
concept HasTextForm = requires(const T& value) {
  { TextForm<T>::Of(value) } -> std::convertible_to<std::string>;
};

// One argument of a composite format. Holds text arguments by view: it lives only for the call.
class FormatArg {
 public:
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T value) : value_(ToIntegerValue(value)) {}
  FormatArg(char value) : value_(std::string(1, value)) {}
  FormatArg(bool value) : value_(std::string_view(value ? "True" : "False")) {}
  FormatArg(float value) : value_(value) {}
  FormatArg(double value) : value_(value) {}
  FormatArg(const char* value) : value_(std::string_view(value)) {}
  FormatArg(std::string_view value) : value_(value) {}
  FormatArg(const std::string& value) : value_(std::string_view(value)) {}
  FormatArg(DateTime value) : value_(value) {}
  FormatArg(TimeSpan value) : value_(value) {}
  template <HasTextForm T>
  FormatArg(const T& value) : value_(std::string(TextForm<T>::Of(value))) {}

  // A format specifier applies to numbers and dates; texts ignore it.
  std::string ToText(std::string_view format, const Culture& culture) const;

 private:
  std::variant<IntegerValue, float, double, std::string_view, std::string, DateTime, TimeSpan> value_;
};

// "{index[,alignment][:format]}" items over the arguments, "{{" and "}}" for braces. A negative
// alignment pads on the right; widths count UTF-16 code units. Throws FormatError for a
// malformed format or an index past the arguments.
std::string FormatComposite(const Culture& culture, std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(const Culture& culture, std::string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> packed{FormatArg(args)...};
  return FormatComposite(culture, format, packed);
}

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
  return Format(Culture::Current(), format, args...);
}

}  // namespace engine
