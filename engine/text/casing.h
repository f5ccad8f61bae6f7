#pragma once

#include <string>
#include <string_view>

#include "engine/text/culture.h"

namespace engine {

// Casing of Latin, Greek and Cyrillic letters; others are kept. None of the built-in cultures
// has special casing rules, so the culture only keeps the callers' intent explicit.
std::string ToUpper(std::string_view text, const Culture& culture = Culture::Current());
std::string ToLower(std::string_view text, const Culture& culture = Culture::Current());
// The first letter of each word upper case and the rest lower; words wholly in upper case
// are kept as acronyms.
std::string ToTitleCase(std::string_view text, const Culture& culture = Culture::Current());

// The order a reader expects: letters compared without case and accents first, then accents,
// then lower case before upper case. Blanks and punctuation sort before digits, digits before
// letters. Negative, zero or positive.
int CompareText(std::string_view a, std::string_view b, const Culture& culture = Culture::Current());

// Plain ordinal case-insensitive equality of ASCII letters, for keys and commands.
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

}  // namespace engine
