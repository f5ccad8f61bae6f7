/*
 * Converts colours to and from HTML hex text and blends them. Parsing goes digit by digit through
 * HexDigit and gives no colour at the first bad character; writing sends each channel through
 * ChannelToByte and AppendByte.
 */
#include "engine/math/color.h"

#include "engine/math/color32.h"
#include "engine/math/scalar_math.h"

namespace engine {
namespace {

std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

// Needs a value in 0..255, since each half indexes the digit table: 171 gives "AB".
void AppendByte(std::string& out, int value) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  out.push_back(kDigits[value >> 4]);
  out.push_back(kDigits[value & 0xF]);
}

}  // namespace

std::optional<Color> Color::FromHtml(std::string_view text) {
  if (!text.starts_with('#')) return std::nullopt;
  text.remove_prefix(1);
  const std::size_t size = text.size();
  if (size != 3 && size != 4 && size != 6 && size != 8) return std::nullopt;
  const bool short_form = size <= 4;
  const std::size_t digits_per_channel = short_form ? 1 : 2;
  // Alpha starts at 1 and stays so when the text has only three channels.
  float channels[4] = {0, 0, 0, 1};
  for (std::size_t channel = 0; channel * digits_per_channel < size; ++channel) {
    int value = 0;
    for (std::size_t i = 0; i < digits_per_channel; ++i) {
      const auto digit = HexDigit(text[channel * digits_per_channel + i]);
      if (!digit) return std::nullopt;
      value = value * 16 + *digit;
    }
    // Times 17 repeats a single digit: "8" becomes 136, the same as "88", and "F" reaches the full
    // 255.
    channels[channel] = static_cast<float>(short_form ? value * 17 : value) / 255.0f;
  }
  return Color(channels[0], channels[1], channels[2], channels[3]);
}

std::string Color::ToHtmlRgb() const {
  std::string out = "#";
  for (const float channel : {r, g, b}) AppendByte(out, ChannelToByte(channel));
  return out;
}

std::string Color::ToHtmlRgba() const {
  std::string out = ToHtmlRgb();
  AppendByte(out, ChannelToByte(a));
  return out;
}

Color Lerp(const Color& a, const Color& b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
// A t outside 0..1 extrapolates, so channels can leave 0..1.
Color LerpUnclamped(const Color& a, const Color& b, float t) { return a + (b - a) * t; }

}  // namespace engine
