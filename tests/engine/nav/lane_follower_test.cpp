/*
 * Drives an object with a lane follower through a running scene and checks its position after a
 * counted number of frames. The follower moves forward along a path while it shifts sideways to
 * the chosen lane, and the two movements have separate speeds. The tests also cover path bends and
 * ends, falling bodies and stopped time.
 */
#include "engine/nav/lane_follower.h"

#include <gtest/gtest.h>

#include "engine/core/instantiate.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "tests/support/engine_test.h"
#include "tests/support/vector_near.h"

namespace engine {
namespace {

using test_support::ExpectNear;

class LaneFollowerTest : public test_support::EngineTest {
 protected:
  // An eighth of a second is exact in binary, so speeds of 4 and 8 give exact steps of 0.5 and 1
  // per frame.
  LaneFollowerTest() { runtime.SetFrameStep(0.125); }

  // Three lanes 2 apart along `path`, starting in the middle one at `speed`.
  LaneFollower& Runner(std::vector<Vector3> path, float speed, SceneObject& object = CreateObject("Rex")) {
    auto& follower = object.AddComponent<LaneFollower>();
    follower.path = std::move(path);
    follower.startSpeed = speed;
    follower.sidewaysSpeed = 4;
    // Lanes are numbered from 1, so 2 is the middle one. The lane count and spacing keep their
    // defaults, and the expected positions depend on them.
    follower.SetLane(2);
    return follower;
  }
};

TEST_F(LaneFollowerTest, TheLaneStaysWithinItsCount) {
  LaneFollower& follower = Runner({{0, 0, 0}, {0, 0, 100}}, 0);
  follower.SetLane(follower.lane() - 1);
  EXPECT_EQ(follower.lane(), 1);
  follower.SetLane(follower.lane() - 1);
  EXPECT_EQ(follower.lane(), 1);
  follower.SetLane(3);
  follower.SetLane(follower.lane() + 1);
  EXPECT_EQ(follower.lane(), 3);
  follower.SetLane(-7);
  EXPECT_EQ(follower.lane(), 1);
  // Fewer lanes bring the current one back inside at the next step.
  follower.SetLane(3);
  follower.laneCount = 2;
  // Assigning laneCount does not touch the current lane by itself; the step pulls 3 back to 2.
  runtime.Step();
  EXPECT_EQ(follower.lane(), 2);
}

TEST_F(LaneFollowerTest, ALaneChangeMovesSidewaysToThatLaneAtTheSidewaysSpeed) {
  LaneFollower& follower = Runner({{0, 0, 0}, {0, 0, 100}}, 0);
  // The first step puts the follower on the path. A lane chosen after it is reached by moving,
  // while one chosen before it is taken at once, as in the bent path test.
  runtime.Step();
  ExpectNear(follower.transform().position(), {0, 0, 0});  // the middle of three lanes is on the path
  follower.SetLane(3);
  runtime.Step();
  ExpectNear(follower.transform().position(), {0.5f, 0, 0});  // 4 per second for 1/8 s
  // The remaining 1.5 units need three frames; the others show that it stops at the lane.
  runtime.StepFrames(10);
  ExpectNear(follower.transform().position(), {2, 0, 0});  // one spacing to the right, no further
  follower.SetLane(1);
  runtime.StepFrames(4);
  ExpectNear(follower.transform().position(), {0, 0, 0});
  runtime.StepFrames(8);
  ExpectNear(follower.transform().position(), {-2, 0, 0});
}

TEST_F(LaneFollowerTest, ItRunsForwardAlongABentPathAtTheFollowSpeedAndFacesAlongIt) {
  // The middle point is raised by 3, yet the expected heights and distances are those of the flat
  // path: 10 units to the bend and 20 in total.
  LaneFollower& follower = Runner({{0, 0, 0}, {0, 3, 10}, {10, 0, 10}}, 4);
  follower.SetLane(3);
  runtime.Step();  // starts at the first point, in its lane
  EXPECT_EQ(follower.followSpeed(), 4.0f);
  ExpectNear(follower.transform().position(), {2, 0, 0.5f});
  ExpectNear(follower.transform().forward(), {0, 0, 1});

  runtime.StepFrames(23);  // 3 s at 4: 2 units past the bend, heading +x, the right lane toward -z
  ExpectNear(follower.transform().position(), {2, 0, 8});
  ExpectNear(follower.transform().forward(), {1, 0, 0});

  follower.SetFollowSpeed(8);
  runtime.StepFrames(8);  // 8 more units
  ExpectNear(follower.transform().position(), {10, 0, 8});
  // The 20 units are used up, so further steps must neither overshoot nor turn back.
  runtime.StepFrames(8);  // the path ends at (10, 10)
  ExpectNear(follower.transform().position(), {10, 0, 8});
}

TEST_F(LaneFollowerTest, ABodyFallingUnderGravityKeepsFalling) {
  SceneObject& runner = CreateObject("Runner");
  runner.transform().SetPosition({0, 10, 0});
  runner.AddComponent<BoxCollider>();
  runner.AddComponent<Rigidbody>();
  LaneFollower& follower = Runner({{0, 0, 0}, {0, 0, 100}}, 8, runner);
  follower.SetLane(1);
  // An identical body without a follower serves as reference, 50 units away so the two cannot
  // touch. Comparing heights avoids depending on how the fall is integrated.
  SceneObject& dropped = CreateObject("Dropped");
  dropped.transform().SetPosition({50, 10, 0});
  dropped.AddComponent<BoxCollider>();
  dropped.AddComponent<Rigidbody>();

  runtime.StepFrames(8);
  const Vector3 position = runner.transform().position();
  EXPECT_LT(position.y, 6.0f);
  EXPECT_NEAR(position.y, dropped.transform().position().y, 1e-4f);
  // Path movement still acts on the other two axes: lane 1 lies at -2, and one second at speed 8
  // gives 8.
  EXPECT_NEAR(position.x, -2.0f, 1e-4f);
  EXPECT_NEAR(position.z, 8.0f, 1e-4f);
}

TEST_F(LaneFollowerTest, ItStandsStillWhileTheTimeScaleIsZero) {
  LaneFollower& follower = Runner({{0, 0, 0}, {0, 0, 100}}, 8);
  runtime.StepFrames(2);
  Time::SetTimeScale(0);
  // The new lane is accepted while time stands still but causes no movement; the first step after
  // the restart covers 0.5 sideways and 1 forward.
  follower.SetLane(3);
  runtime.StepFrames(10);
  ExpectNear(follower.transform().position(), {0, 0, 2});
  Time::SetTimeScale(1);
  runtime.Step();
  ExpectNear(follower.transform().position(), {0.5f, 0, 3});
}

}  // namespace
}  // namespace engine
