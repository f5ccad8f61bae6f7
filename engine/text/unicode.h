#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// Conversions between the engine's UTF-8 text and code points or UTF-16 code units. Invalid
// sequences, overlong forms and lone surrogates each become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view code_points);
void AppendUtf8(std::string& out, char32_t code_point);
std::u16string ToUtf16(std::string_view text);
std::string FromUtf16(std::u16string_view text);

// Lengths and slices counted in UTF-16 code units, as text lengths are counted in the game.
// A slice that cuts a surrogate pair keeps the cut half as U+FFFD. Utf16Slice throws
// std::out_of_range when start + count passes the end.
std::size_t Utf16Length(std::string_view text);
std::string Utf16Slice(std::string_view text, std::size_t start, std::size_t count);
std::string Utf16Slice(std::string_view text, std::size_t start);

bool IsLetter(char32_t code_point);
bool IsDigit(char32_t code_point);  // ASCII and Arabic-Indic digits
bool IsWhiteSpace(char32_t code_point);
bool IsRightToLeftLetter(char32_t code_point);  // Hebrew and Arabic letters and marks

}  // namespace engine
