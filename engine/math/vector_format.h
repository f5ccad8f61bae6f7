#pragma once

#include <string>

#include <fmt/format.h>

#include "engine/math/vector.h"

// Vectors and rotations print as "(x, y, z)" with two decimals, in log lines and texts alike.
namespace engine::vector_format {

template <int N, class Vec>
std::string Components(const Vec& v) {
  std::string text = "(";
  for (int i = 0; i < N; ++i) {
    if (i > 0) text += ", ";
    text += fmt::format("{:.2f}", v[i]);
  }
  return text + ")";
}

}  // namespace engine::vector_format

namespace engine {

inline std::string ToString(const Vector2& v) { return vector_format::Components<2>(v); }
inline std::string ToString(const Vector3& v) { return vector_format::Components<3>(v); }
inline std::string ToString(const Vector4& v) { return vector_format::Components<4>(v); }
// In x, y, z, w order, as the components are usually read.
inline std::string ToString(const Quaternion& q) {
  return vector_format::Components<4>(Vector4(q.x, q.y, q.z, q.w));
}

}  // namespace engine

template <glm::length_t L>
struct fmt::formatter<glm::vec<L, float, glm::defaultp>> : fmt::formatter<std::string> {
  auto format(const glm::vec<L, float, glm::defaultp>& v, fmt::format_context& ctx) const {
    return fmt::formatter<std::string>::format(engine::ToString(v), ctx);
  }
};

template <>
struct fmt::formatter<engine::Quaternion> : fmt::formatter<std::string> {
  auto format(const engine::Quaternion& q, fmt::format_context& ctx) const {
    return fmt::formatter<std::string>::format(engine::ToString(q), ctx);
  }
};
