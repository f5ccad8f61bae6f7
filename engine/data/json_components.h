#pragma once

#include <array>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace engine {

// The value types that typed JSON records write as objects of their named float components:
// vectors as {"x","y"} and {"x","y","z"}, quaternions as {"x","y","z","w"}, colours as
// {"r","g","b","a"}. A reader needs every component; other members are ignored, as in records.
template <typename T>
struct JsonComponent {
  std::string_view name;
  float T::*member;
};

template <typename T>
struct JsonComponents;

template <>
struct JsonComponents<Vector2> {
  static constexpr std::array<JsonComponent<Vector2>, 2> kList{{{"x", &Vector2::x}, {"y", &Vector2::y}}};
};

template <>
struct JsonComponents<Vector3> {
  static constexpr std::array<JsonComponent<Vector3>, 3> kList{
      {{"x", &Vector3::x}, {"y", &Vector3::y}, {"z", &Vector3::z}}};
};

template <>
struct JsonComponents<Quaternion> {
  static constexpr std::array<JsonComponent<Quaternion>, 4> kList{
      {{"x", &Quaternion::x}, {"y", &Quaternion::y}, {"z", &Quaternion::z}, {"w", &Quaternion::w}}};
};

template <>
struct JsonComponents<Color> {
  static constexpr std::array<JsonComponent<Color>, 4> kList{
      {{"r", &Color::r}, {"g", &Color::g}, {"b", &Color::b}, {"a", &Color::a}}};
};

template <typename T>
concept JsonComponentValue = requires {
  JsonComponents<T>::kList;
};

}  // namespace engine
