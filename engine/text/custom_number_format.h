#pragma once

#include <string>
#include <string_view>

#include "engine/text/culture.h"
#include "engine/text/decimal_digits.h"

namespace engine::text_detail {

// A custom pattern ("0.00", "#,##0", "0%", "+0;-0;zero") applied to a finite number.
std::string FormatCustom(const NumberSource& number, std::string_view pattern, const Culture& culture);

}  // namespace engine::text_detail
