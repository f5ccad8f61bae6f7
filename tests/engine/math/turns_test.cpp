// Turning a vector towards another and turning an object about a point: one table of cases.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/instantiate.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/rotation.h"
#include "engine/math/vector_math.h"
#include "tests/support/engine_test.h"

namespace engine {
namespace {

// In radians, as the vector form of RotateTowards expects; RotateAround takes degrees.
constexpr float kQuarter = kPi / 2;

using TurnsTest = test_support::EngineTest;

// An object at `position` with yaw `yawDegrees`, turned about `point` and `axis` by `degrees`.
Transform& TurnedAround(Vector3 position, float yawDegrees, Vector3 point, Vector3 axis, float degrees) {
  Transform& transform = CreateObject("Turned").transform();
  // The pose has to be set first, because RotateAround changes both position and rotation starting
  // from the current ones.
  transform.SetPosition(position);
  transform.SetRotation(FromEuler(0, yawDegrees, 0));
  transform.RotateAround(point, axis, degrees);
  return transform;
}

TEST_F(TurnsTest, VectorsAndObjectsTurnByTheGivenAmount) {
  // A case stores a function instead of a finished vector, so the turn runs inside the loop under
  // the trace that names it.
  struct Case {
    std::string name;
    std::function<Vector3()> turn;
    Vector3 expected;
  };
  const Case cases[] = {
      {"a quarter turn within reach lands on the target's direction",
       [] {
         // The angle between the vectors equals the limit and the length differs by 1 of the
         // allowed 10, so both arrive.
         return RotateTowards({0, 0, 1}, {2, 0, 0}, kQuarter, 10);
       },
       {2, 0, 0}},
      {"a short turn stops part way, length moving by at most its delta",
       [] {
         // Half of the 90 degrees is covered, and the length goes from 1 to 1.5 instead of 3.
         return RotateTowards({0, 0, 1}, {3, 0, 0}, kQuarter / 2, 0.5f);
       },
       Vector3(std::sin(kQuarter / 2), 0, std::cos(kQuarter / 2)) * 1.5f},
      {"a free length arrives at once while the direction is held back",
       [] {
         // Angle and length have separate limits: with no turn allowed, the vector still grows
         // from 1 to 4 and stops there despite the limit of 1000.
         return RotateTowards({0, 0, 1}, {0, 4, 0}, 0, 1000);
       },
       {0, 0, 4}},
      {"a fixed length keeps the current length",
       [] {
         return RotateTowards({0, 0, 2}, {0, 5, 0}, kQuarter, 0);
       },
       {0, 2, 0}},
      {"opposite directions turn about a perpendicular axis",
       [] {
         // Either side is a valid way round, so the absolute value removes the sign before the
         // comparison.
         return glm::abs(RotateTowards({0, 0, 1}, {0, 0, -1}, kQuarter, 0));
       },
       {1, 0, 0}},
      {"a negative turn goes away from the target",
       [] {
         // The start lies 45 degrees from the target. Turning back by another 45 ends on +Z, with
         // the length of the square root of 2 kept.
         return RotateTowards({1, 0, 1}, {1, 0, 0}, -kQuarter / 2, 0);
       },
       {0, 0, std::sqrt(2.0f)}},
      {"a negative turn stops at the opposite direction",
       [] {
         // Ten radians would be more than a full circle; the turn ends where the vector points
         // directly away from the target.
         return RotateTowards({1, 0, 0}, {0, 0, 1}, -10, 0);
       },
       {0, 0, -1}},
      {"from zero the vector moves straight towards the target",
       [] {
         // A zero vector has no direction to turn, so the length limit of 1 becomes a straight
         // step.
         return RotateTowards({0, 0, 0}, {0, 3, 0}, kQuarter, 1);
       },
       {0, 1, 0}},
      {"towards zero the vector shrinks in place",
       [] {
         // A zero target has no direction either: the vector keeps its own and loses 1 of its
         // length 3.
         return RotateTowards({0, 0, 3}, {0, 0, 0}, kQuarter, 1);
       },
       {0, 0, 2}},
      {"turning about a point swings the position round it",
       [] {
         // The offset from the point is (2, 0, 0). A yaw of 90 takes +X to -Z, giving (0, 0, -2),
         // and adding the point gives (1, 1, -2).
         return TurnedAround({3, 1, 0}, 0, {1, 1, 0}, {0, 1, 0}, 90).position();
       },
       {1, 1, -2}},
      {"and turns the rotation with it",
       [] {
         return TurnedAround({3, 1, 0}, 0, {1, 1, 0}, {0, 1, 0}, 90).forward();
       },
       {1, 0, 0}},
      {"the axis need not be of unit length, and a negative angle turns back",
       [] {
         // An axis of length 7 must turn as one of length 1 does. Going back by 90 takes +Z to -X.
         return TurnedAround({0, 0, 5}, 90, {0, 0, 0}, {0, 7, 0}, -90).position();
       },
       {-5, 0, 0}},
      {"a turn about the x axis tips the object over the point",
       [] {
         return TurnedAround({0, 2, 0}, 0, {0, 0, 0}, {1, 0, 0}, 90).forward();
       },
       {0, -1, 0}},
      {"a point on the axis only turns in place",
       [] {
         // The offset lies along the axis, so no part of it can swing.
         return TurnedAround({0, 4, 0}, 0, {0, 0, 0}, {0, 1, 0}, 45).position();
       },
       {0, 4, 0}},
      {"a zero axis leaves the object as it is",
       [] {
         // A zero axis cannot be normalised; without special treatment the position could become
         // NaN.
         return TurnedAround({3, 0, 0}, 30, {0, 0, 0}, {0, 0, 0}, 90).position();
       },
       {3, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Vector3 turned = c.turn();
    EXPECT_NEAR(turned.x, c.expected.x, 1e-4f);
    EXPECT_NEAR(turned.y, c.expected.y, 1e-4f);
    EXPECT_NEAR(turned.z, c.expected.z, 1e-4f);
  }
}

}  // namespace
}  // namespace engine
