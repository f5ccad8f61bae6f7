/*
 * Checks how fast overlapping bodies are pushed apart under their maximum depenetration velocity.
 * Pairs of unit boxes start partly inside each other, without gravity, and their positions are
 * compared from step to step. The push moves positions and leaves velocities at zero, so speed has
 * to be measured from the distance covered.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "tests/engine/physics/scene_fixture.h"

namespace engine::testing {
namespace {

class DepenetrationTest : public SceneTest {
 protected:
  // A floating unit box with its cap.
  Rigidbody& Crate(const char* name, Vector3 position, float cap) {
    Rigidbody& body = Body(Box(name, position));
    body.SetUseGravity(false);
    body.SetMaxDepenetrationVelocity(cap);
    return body;
  }
};

TEST_F(DepenetrationTest, OverlappingBodiesSeparateNoFasterThanTheirCap) {
  constexpr float kUnlimited = std::numeric_limits<float>::infinity();
  struct Case {
    float cap;
    float overlap;
    bool separate;  // within half a second
  };
  // Negative and NaN caps are kept as 0, which means no push at all. At 0.75 both boxes move, so
  // an overlap of 0.5 closes at 1.5 per second in about a third of a second, within the 32 steps.
  const Case cases[] = {{0.0f, 0.5f, false}, {0.0f, 0.02f, false}, {-2.0f, 0.5f, false},    {NAN, 0.5f, false},
                        {0.75f, 0.5f, true}, {1.5f, 0.5f, true},   {kUnlimited, 0.5f, true}};
  for (const Case& test : cases) {
    RestartScene();
    Rigidbody& left = Crate("left", {0, 0, 0}, test.cap);
    Rigidbody& right = Crate("right", {1.0f - test.overlap, 0, 0}, test.cap);
    const float cap = std::max(0.0f, std::isnan(test.cap) ? 0.0f : test.cap);
    EXPECT_EQ(left.maxDepenetrationVelocity(), cap);
    float fastest = 0.0f;
    for (int frame = 0; frame < 32; ++frame) {
      const float before[] = {left.position().x, right.position().x};
      Steps(1);
      fastest = std::max({fastest, std::abs(left.position().x - before[0]) / kFixedStep,
                          std::abs(right.position().x - before[1]) / kFixedStep});
      EXPECT_NEAR(glm::length(left.velocity()), 0.0f, 1e-3f) << test.cap << ": pushed apart, not sped up";
    }
    // The boxes are one unit wide, so centres 1 apart mean that they just touch.
    const float gap = right.position().x - left.position().x;
    if (test.separate) {
      EXPECT_GE(gap, 0.99f) << test.cap;
    } else {
      EXPECT_NEAR(gap, 1.0f - test.overlap, 1e-5f) << test.cap << ": still overlapping, however shallow";
    }
    if (std::isfinite(cap)) {
      EXPECT_LE(fastest, cap + 1e-3f) << test.cap;
      EXPECT_GE(fastest, cap * 0.9f) << test.cap << ": held at the cap, not below it";
    } else {
      EXPECT_GT(fastest, 2.0f) << "without a cap the push is faster than the capped ones";
    }
  }
}

TEST_F(DepenetrationTest, TheCapIsKeptWhileTheBodyIsOutOfTheSimulation) {
  Rigidbody& left = Crate("left", {0, 0, 0}, 0.0f);
  Crate("right", {0.5f, 0, 0}, 0.0f);
  left.sceneObject().SetActive(false);
  left.SetMaxDepenetrationVelocity(1.0f);
  left.sceneObject().SetActive(true);
  Steps(8);
  EXPECT_LT(left.position().x, -0.05f) << "pushed at the cap it was given while away";
  // At a cap of 1, eight steps of 1/64 s allow at most 0.125.
  EXPECT_GE(left.position().x, -8 * kFixedStep - 1e-3f);
}

}  // namespace
}  // namespace engine::testing
