#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/vector.h"

namespace engine {

// RGBA in floats. Channel arithmetic is not clamped; conversion to bytes is.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }

  // "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA", any case; alpha 1 when not given.
  static std::optional<Color> FromHtml(std::string_view text);
  // "#RRGGBB" and "#RRGGBBAA", upper case, channels clamped to 0..1 and rounded half to even.
  std::string ToHtmlRgb() const;
  std::string ToHtmlRgba() const;

  Vector4 ToVector() const { return {r, g, b, a}; }
  static constexpr Color FromVector(const Vector4& v) { return {v.x, v.y, v.z, v.w}; }

  constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
  constexpr Color operator/(float k) const { return {r / k, g / k, b / k, a / k}; }
  constexpr bool operator==(const Color&) const = default;
};

constexpr Color operator*(float k, const Color& c) { return c * k; }

Color Lerp(const Color& a, const Color& b, float t);
Color LerpUnclamped(const Color& a, const Color& b, float t);

}  // namespace engine
