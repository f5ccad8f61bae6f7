#pragma once

#include <string_view>

// Backend user names are one account whatever their letter case.
bool SameUserName(std::string_view a, std::string_view b);
