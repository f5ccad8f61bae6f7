#pragma once

#include <string>
#include <string_view>

// Form texts as the account screens judge them.

// Without the white space at either end.
std::string Trimmed(std::string_view text);
// Empty, or white space only.
bool IsBlank(std::string_view text);
