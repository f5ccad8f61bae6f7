#pragma once

#include <fmt/format.h>

#include <string>

#include "engine/math/vector.h"
#include "engine/text/composite_format.h"

// Vectors and rotations print as "(x, y, z)" with two decimals (midpoints away from zero,
// invariant culture), in log lines and texts alike.
namespace engine {

std::string ToString(const Vector2& v);
std::string ToString(const Vector3& v);
std::string ToString(const Vector4& v);
// In x, y, z, w order.
std::string ToString(const Quaternion& q);

// The same text in composite formats, so "{0}" of a vector reads as it does in the log.
template <glm::length_t L>
struct TextForm<glm::vec<L, float, glm::defaultp>> {
  static std::string Of(const glm::vec<L, float, glm::defaultp>& v) { return ToString(v); }
};
template <>
struct TextForm<Quaternion> {
  static std::string Of(const Quaternion& q) { return ToString(q); }
};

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
