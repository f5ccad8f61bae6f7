/*
 * Derives integers, floats, points and rotations from one stream of 32-bit draws. Float results go
 * through Value, and the point methods build on Range. Because some methods redraw until a value
 * fits, the number of draws per call varies, so adding or reordering calls changes what later
 * calls return for the same seed.
 */
#include "engine/math/random.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/math/scalar_math.h"
#include "engine/math/session_seed.h"

namespace engine {

RandomSource RandomSource::FromEntropy() {
  if (std::mt19937* seeded = SessionSeed::Entropy()) return RandomSource(static_cast<std::uint32_t>((*seeded)()));
  static std::random_device device;
  return RandomSource(device());
}

int RandomSource::Range(int min, int max) {
  if (max <= min) return min;
  // Subtracted in 64 bits because the full int range overflows int; the span still fits 32
  // unsigned bits.
  const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(max) - min);
  // Lemire's multiply-and-reject: unbiased, and the same numbers on every platform.
  std::uint64_t product = std::uint64_t{NextUInt32()} * span;
  if (static_cast<std::uint32_t>(product) < span) {
    // This is 2^32 modulo the span. For a span of 6 it is 4, so products with a low word of 0 to 3
    // are redrawn, leaving each result equally likely.
    const std::uint32_t threshold = (0u - span) % span;
    while (static_cast<std::uint32_t>(product) < threshold) product = std::uint64_t{NextUInt32()} * span;
  }
  // The high word lies in 0..span - 1.
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(product >> 32));
}

float RandomSource::Value() {
  // 24 bits over 2^24 - 1 steps: 0 and 1 are both reachable and exact.
  constexpr float kSteps = 16'777'215.0f;
  return static_cast<float>(NextUInt32() >> 8) / kSteps;
}

float RandomSource::Range(float min, float max) {
  const float t = Value();
  // Weighted so that t == 0 and t == 1 give min and max exactly.
  return min * (1.0f - t) + max * t;
}

Vector3 RandomSource::InsideUnitSphere() {
  for (;;) {
    const Vector3 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    // Points in the cube's corners are redrawn, which keeps the density even; about half are
    // accepted.
    if (glm::dot(point, point) <= 1.0f) return point;
  }
}

Vector2 RandomSource::InsideUnitCircle() {
  for (;;) {
    const Vector2 point(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
    if (glm::dot(point, point) <= 1.0f) return point;
  }
}

Vector3 RandomSource::OnUnitSphere() {
  for (;;) {
    const Vector3 point = InsideUnitSphere();
    // Points very near the centre are redrawn, since dividing by a tiny or zero length gives no
    // reliable direction.
    if (const float length = glm::length(point); length > 1e-4f) return point / length;
  }
}

Quaternion RandomSource::Rotation() {
  // Shoemake's uniform rotation from three uniform numbers.
  const float u1 = Value();
  const float u2 = Value() * 2.0f * kPi;
  const float u3 = Value() * 2.0f * kPi;
  const float a = std::sqrt(1.0f - u1);
  const float b = std::sqrt(u1);
  // The squares of a and b add up to 1, so normalising only removes rounding error.
  return glm::normalize(Quaternion(b * std::cos(u3), a * std::sin(u2), a * std::cos(u2), b * std::sin(u3)));
}

void Random::Reset() { Seed(SessionSeed::Get().value_or(RandomSource::kDefaultSeed)); }

RandomSource& Random::Shared() {
  static RandomSource shared;
  return shared;
}

}  // namespace engine
