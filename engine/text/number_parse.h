#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/text/culture.h"

namespace engine {

// Numbers and booleans from text. Blanks around the text are allowed. Integers take a leading
// sign; floats and decimals also thousands separators in the whole part and the culture's
// decimal mark; floats an exponent and the culture's NaN and infinity symbols. A float past
// its range reads as infinity; an integer past its range does not read. Data files are read
// with Culture::Invariant(), user input with the current culture.
std::optional<std::int32_t> TryParseInt32(std::string_view text, const Culture& culture = Culture::Current());
std::optional<std::int64_t> TryParseInt64(std::string_view text, const Culture& culture = Culture::Current());
std::optional<float> TryParseFloat(std::string_view text, const Culture& culture = Culture::Current());
std::optional<double> TryParseDouble(std::string_view text, const Culture& culture = Culture::Current());
// A decimal amount: sign, separators, decimal mark; no exponent.
std::optional<double> TryParseDecimal(std::string_view text, const Culture& culture = Culture::Current());
// "true" or "false" in any case.
std::optional<bool> TryParseBool(std::string_view text);

// The same, throwing FormatError naming the text when it does not read.
std::int32_t ParseInt32(std::string_view text, const Culture& culture = Culture::Current());
std::int64_t ParseInt64(std::string_view text, const Culture& culture = Culture::Current());
float ParseFloat(std::string_view text, const Culture& culture = Culture::Current());
double ParseDouble(std::string_view text, const Culture& culture = Culture::Current());
double ParseDecimal(std::string_view text, const Culture& culture = Culture::Current());
bool ParseBool(std::string_view text);

}  // namespace engine
