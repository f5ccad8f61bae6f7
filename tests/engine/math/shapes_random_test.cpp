/*
 * Covers the geometric shapes and the random source. Boxes count their faces as inside, while
 * rectangles include their lower edges and leave out the upper ones. Integer draws exclude the
 * maximum and float draws can reach both ends. The shared generator follows the same rules as a
 * separate source and can be seeded or reset.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/math/bounds.h"
#include "engine/math/plane.h"
#include "engine/math/random.h"
#include "engine/math/rect.h"

namespace engine {
namespace {

TEST(Bounds, ContainsIntersectsAndEncapsulates) {
  // The arguments are centre and full size, so size 2 reaches from -1 to 1.
  Bounds box(Vector3(0), Vector3(2));
  EXPECT_EQ(box.Min(), Vector3(-1));
  EXPECT_TRUE(box.Contains(Vector3(1, 1, 1)));  // faces are inside
  EXPECT_FALSE(box.Contains(Vector3(1.01f, 0, 0)));
  EXPECT_TRUE(box.Intersects(Bounds(Vector3(2, 0, 0), Vector3(2))));  // touching
  EXPECT_FALSE(box.Intersects(Bounds(Vector3(2.1f, 0, 0), Vector3(2))));
  box.Encapsulate(Vector3(3, 0, 0));
  EXPECT_EQ(box.Min(), Vector3(-1));
  EXPECT_EQ(box.Max(), Vector3(3, 1, 1));
  // A box without size still counts as a point: it pulls the lower y to -5 and leaves the other
  // sides alone.
  box.Encapsulate(Bounds(Vector3(0, -5, 0), Vector3(0)));
  EXPECT_EQ(box.Min(), Vector3(-1, -5, -1));
  EXPECT_EQ(box.ClosestPoint(Vector3(10, 0, 0)), Vector3(3, 0, 0));
}

TEST(PlaneRayRect, Intersections) {
  const Plane ground(Vector3(0, 2, 0), Vector3(0, 1, 0));
  EXPECT_FLOAT_EQ(ground.GetDistanceToPoint(Vector3(5, 3, 5)), 2.0f);
  // The plane lies at y = 1. Neither the normal nor the ray direction has unit length, yet the
  // result is the true distance, 5 - 1 = 4.
  EXPECT_EQ(ground.Raycast(Ray(Vector3(0, 5, 0), Vector3(0, -3, 0))), 4.0f);
  EXPECT_EQ(ground.Raycast(Ray(Vector3(0, 5, 0), Vector3(0, 1, 0))), std::nullopt);
  // A parallel ray never meets the plane, and gives no hit just like one pointing away.
  EXPECT_EQ(ground.Raycast(Ray(Vector3(0, 5, 0), Vector3(1, 0, 0))), std::nullopt);
  const Rect rect = Rect::MinMax(0, 0, 10, 5);
  EXPECT_TRUE(rect.Contains(Vector2(0, 0)));
  EXPECT_FALSE(rect.Contains(Vector2(10, 2)));
  EXPECT_TRUE(rect.Overlaps(Rect{9, 4, 5, 5}));
  // Sharing an edge is no overlap here, unlike the touching boxes above.
  EXPECT_FALSE(rect.Overlaps(Rect{10, 0, 5, 5}));
  // A negative width puts the second edge to the left, and XMin returns the smaller of the two.
  EXPECT_EQ(Rect({0, 0, -4, 2}).XMin(), -4.0f);
}

TEST(Random, IntegerRangeExcludesTheMaximum) {
  RandomSource source(7);
  std::set<int> seen;
  // 2000 draws from four values make it practically impossible that one is missed.
  for (int i = 0; i < 2000; ++i) seen.insert(source.Range(3, 7));
  EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
  EXPECT_EQ(source.Range(5, 5), 5);
  // A reversed range gives its first argument instead of failing.
  EXPECT_EQ(source.Range(9, 2), 9);
  // The width of this range, 2^32 - 1, does not fit in an int, so it must not be computed in that
  // type.
  const int extreme = source.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  EXPECT_LT(extreme, std::numeric_limits<int>::max());
}

TEST(Random, FloatsIncludeBothEnds) {
  // Seeds whose first draw is the lowest and the highest raw value the float mapping sees.
  constexpr std::uint32_t kLowestFirstDraw = 68341133;
  constexpr std::uint32_t kHighestFirstDraw = 14784396;
  // These seeds belong to the generator's present algorithm; after a change to it new ones have to
  // be found.
  EXPECT_EQ(RandomSource(kLowestFirstDraw).Value(), 0.0f);
  EXPECT_EQ(RandomSource(kHighestFirstDraw).Value(), 1.0f);
  EXPECT_EQ(RandomSource(kLowestFirstDraw).Range(0.8f, 1.2f), 0.8f);
  EXPECT_EQ(RandomSource(kHighestFirstDraw).Range(0.8f, 1.2f), 1.2f);
  RandomSource source(11);
  float low = 1.0f;
  float high = 0.0f;
  for (int i = 0; i < 20000; ++i) {
    const float value = source.Range(0.8f, 1.2f);
    ASSERT_GE(value, 0.8f);
    ASSERT_LE(value, 1.2f);
    low = std::min(low, value);
    high = std::max(high, value);
  }
  // Reaching close to both ends shows that the draws fill the range and not just stay inside it.
  EXPECT_LT(low, 0.801f);
  EXPECT_GT(high, 1.199f);
  EXPECT_EQ(source.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, SharedSourceIsSeededAndResettable) {
  Random::Seed(42);
  const int first = Random::Range(0, 1000000);
  const float second = Random::Value();
  Random::Seed(42);
  EXPECT_EQ(Random::Range(0, 1000000), first);
  EXPECT_EQ(Random::Value(), second);
  // Reset puts the shared source back into the state of a default-constructed one, so both must
  // draw the same number.
  Random::Reset();
  RandomSource fresh;
  EXPECT_EQ(Random::Range(0, 1000000), fresh.Range(0, 1000000));
}

TEST(Random, GeometricDraws) {
  RandomSource source(3);
  for (int i = 0; i < 500; ++i) {
    EXPECT_LE(glm::length(source.InsideUnitSphere()), 1.0f + 1e-6f);
    EXPECT_LE(glm::length(source.InsideUnitCircle()), 1.0f + 1e-6f);
    EXPECT_NEAR(glm::length(source.OnUnitSphere()), 1.0f, 1e-5f);
    // A quaternion describes a pure rotation only at unit length.
    EXPECT_NEAR(glm::length(source.Rotation()), 1.0f, 1e-5f);
  }
}

}  // namespace
}  // namespace engine
