#pragma once

#include <string>
#include <string_view>

// The bytes as a line a terminal shows faithfully: valid UTF-8 stays as it is, while control
// characters (NUL included), bytes that are not UTF-8 and the backslash itself are written as
// escapes ("\x00", "\xff", "\\"), so nothing cuts, garbles or forges the line.
std::string PrintableText(std::string_view bytes);
