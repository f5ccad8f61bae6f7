// Feeds arbitrary bytes to every parser of outside text in engine/text: numbers, booleans,
// dates, composite formats (as the format string and as the numeric and date specifiers),
// and the UTF-16 helpers. Any crash, sanitizer report or unexpected exception type is a bug.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/text/composite_format.h"
#include "engine/text/date_time.h"
#include "engine/text/format_error.h"
#include "engine/text/number_format.h"
#include "engine/text/number_parse.h"
#include "engine/text/unicode.h"

namespace {

template <typename F>
void IgnoringFormatErrors(F&& call) {
  try {
    call();
  } catch (const engine::FormatError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  for (const engine::Culture* culture : {&engine::Culture::EnglishUnitedStates(), &engine::Culture::German()}) {
    engine::TryParseInt32(text, *culture);
    engine::TryParseInt64(text, *culture);
    engine::TryParseFloat(text, *culture);
    engine::TryParseDouble(text, *culture);
    engine::TryParseDecimal(text, *culture);
    engine::DateTime::TryParse(text, *culture);
    engine::DateTime::TryParseExact(text, "yyyy-MM-dd HH:mm:ss", *culture);
    IgnoringFormatErrors(
        [&] { engine::Format(*culture, text, 42, -1234.5678, "text", 0.333f, engine::DateTime(2024, 3, 5)); });
    // Short inputs double as specifiers; long ones would only repeat the work above.
    if (size <= 64) {
      IgnoringFormatErrors([&] { engine::FormatInteger(engine::ToIntegerValue(-9876543210LL), text, *culture); });
      IgnoringFormatErrors([&] { engine::FormatDouble(1234567.891, text, *culture); });
      IgnoringFormatErrors([&] { engine::FormatFloat(-0.000123f, text, *culture); });
      IgnoringFormatErrors([&] { engine::DateTime(2024, 12, 31, 23, 59, 59, 999).ToText(text, *culture); });
      IgnoringFormatErrors([&] { engine::DateTime::TryParseExact("2024-03-05 14:07:09", text, *culture); });
    }
  }
  engine::TryParseBool(text);
  const std::size_t length = engine::Utf16Length(text);
  engine::FromUtf16(engine::ToUtf16(text));
  if (length > 0) {
    const std::size_t start = size > 0 ? data[0] % length : 0;
    engine::Utf16Slice(text, start, (length - start) / 2);
  }
  return 0;
}
