/*
 * Turns vectors and quaternions into bracketed text. The four overloads only pick the components
 * and their order; one helper formats them all.
 */
#include "engine/core/vector_format.h"

#include <initializer_list>

#include "engine/text/culture.h"
#include "engine/text/number_format.h"

namespace engine {
namespace {

std::string Components(std::initializer_list<float> values) {
  std::string text = "(";
  for (float value : values) {
    // At size 1 the text holds just the opening bracket, so the first value gets no separator.
    if (text.size() > 1) text += ", ";
    text += FormatFloat(value, "F2", Culture::Invariant());
  }
  return text + ")";
}

}  // namespace

std::string ToString(const Vector2& v) { return Components({v.x, v.y}); }
std::string ToString(const Vector3& v) { return Components({v.x, v.y, v.z}); }
std::string ToString(const Vector4& v) { return Components({v.x, v.y, v.z, v.w}); }
std::string ToString(const Quaternion& q) { return Components({q.x, q.y, q.z, q.w}); }

}  // namespace engine
