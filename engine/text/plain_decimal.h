#pragma once

#include <optional>
#include <string>

namespace engine {

// A float as invariant plain decimal text: the shortest text that reads back as the same float,
// never with an exponent ("0.0000001" where the general format writes "1E-07"), the point only
// where there is a fraction, and the sign of -0 kept ("-0"). Whole numbers past 2^24 are written
// with their exact digits (the largest float as "340282346638528859811704183484516925440"):
// zeros after the shortest digits would make a text as long and further from the value. NaN and
// the infinities have no such text, and no reader here would take one back, so they answer nothing.
std::optional<std::string> PlainDecimal(float value);

}  // namespace engine
