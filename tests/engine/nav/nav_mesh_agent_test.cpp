/*
 * Steps navigation agents through a simulated runtime and checks how they plan, steer, stop and
 * refuse. A test usually bakes a mesh, adds a walker that stands on it, gives it a destination or
 * a ready path, and steps frames of 20 ms until the walk ends. The bake comes before the agent
 * because an agent looks for the mesh as soon as it is added. Agents and obstacles in one scene
 * influence each other, so tests that loop over cases destroy their objects and step once before
 * the next case.
 */
#include "engine/nav/nav_mesh_agent.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/nav/nav_mesh_obstacle.h"
#include "tests/engine/nav/nav_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class NavMeshAgentTest : public NavTest {
 protected:
  // The object is moved before the component is added, because the agent is placed on the mesh
  // from where its object then stands. The object's name appears in the warnings that tests
  // compare.
  NavMeshAgent& Agent(Vector3 position) {
    SceneObject& object = CreateObject("walker");
    object.transform().SetPosition(position);
    return object.AddComponent<NavMeshAgent>();
  }
  void BakeFloor() {
    const NavMeshBuildSource floor = Floor();
    ASSERT_TRUE(NavMesh::Bake({}, std::span(&floor, 1)));
  }
  // Steps until the agent has stopped at the end of its path, at most `frames` frames.
  void WalkToTheEnd(const NavMeshAgent& agent, int frames, const std::function<void()>& eachFrame = {}) {
    for (int i = 0; i < frames; ++i) {
      runtime.Step();
      if (eachFrame) eachFrame();
      // All three conditions are needed. A pending path has no settled distance yet, and an agent
      // inside its stopping distance may still be braking, so its speed must have dropped below
      // 0.01 m/s as well.
      if (!agent.pathPending() && agent.remainingDistance() <= agent.stoppingDistance() &&
          glm::length(agent.velocity()) < 0.01f) {
        return;
      }
    }
    ADD_FAILURE() << "the agent did not stop within " << frames << " frames";
  }
};

TEST_F(NavMeshAgentTest, AnAgentWalksAroundAWallAndStopsWithinItsStoppingDistance) {
  FloorAndWall();
  ASSERT_TRUE(NavMesh::BakeFromColliders({}));
  // From x = 1 the wall's end at x = 6 is 5 m away and the one at x = -6 is 7 m away, so the
  // shortest way round is on the positive side.
  NavMeshAgent& agent = Agent({1, 0, -4});
  agent.SetStoppingDistance(0.75f);
  const Vector3 target(1, 0, 4);
  ASSERT_TRUE(agent.SetDestination(target));
  EXPECT_TRUE(agent.pathPending());
  runtime.Step();
  ASSERT_TRUE(agent.hasPath());
  EXPECT_NEAR(glm::distance(agent.destination(), target), 0.0f, 0.1f);
  const NavMeshPath path = agent.path();
  ASSERT_GE(path.corners.size(), 3u);
  EXPECT_EQ(path.corners.front(), agent.nextPosition());
  // The wall ends at x = 6 and the mesh keeps 0.5 m clear of it, so the turn lies near x = 6.5;
  // 6.3 leaves room for the rounding to cells.
  EXPECT_GE(path.corners[1].x, 6.3f);
  // The remaining distance runs along the corners: about 6.8 m to the turn near (6.5, 0) and 6.8 m
  // on from there, not the 8 m straight through the wall.
  float length = 0.0f;
  for (std::size_t i = 1; i < path.corners.size(); ++i) length += glm::distance(path.corners[i - 1], path.corners[i]);
  EXPECT_FLOAT_EQ(agent.remainingDistance(), length);

  const Transform& body = agent.transform();
  float widest = 0.0f;
  WalkToTheEnd(agent, 500, [&] {
    if (std::abs(body.position().z) < 0.3f) widest = std::max(widest, body.position().x);
  });
  // It passed the wall beyond its end, and stopped short of the target by at most the distance.
  EXPECT_GE(widest, 6.0f);
  const float left = glm::distance(body.position(), target);
  EXPECT_LE(left, 0.75f);
  // Without a stopping distance, agents in these tests end within 0.1 m of their target, so a
  // larger gap shows that the 0.75 m took effect.
  EXPECT_GT(left, 0.1f);
  EXPECT_NEAR(body.position().y, 0.0f, 0.1f);
  // Turned toward where it walked last: from the wall's end back toward the target.
  EXPECT_LT(body.forward().x, -0.5f);
  // From about (6.5, 0) to (1, 4) the direction is roughly (-0.81, 0.59) in x and z, well past
  // both bounds.
  EXPECT_GT(body.forward().z, 0.3f);
}

TEST_F(NavMeshAgentTest, AStoppedAgentAskedForTheSameDestinationAgainStaysStopped) {
  BakeFloor();
  NavMeshAgent& agent = Agent({-5, 0, 0});
  agent.SetStoppingDistance(2.0f);
  ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
  WalkToTheEnd(agent, 300);
  const Vector3 stopped = agent.transform().position();
  for (int i = 0; i < 20; ++i) {
    // With a stopping distance of 2 m the agent rests near x = 3. Asking again every 5 frames, for
    // 100 frames in all, would make it creep forward if a repeated request set it moving.
    ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
    runtime.StepFrames(5);
  }
  EXPECT_NEAR(glm::distance(agent.transform().position(), stopped), 0.0f, 1e-3f);
}

TEST_F(NavMeshAgentTest, WithoutPositionUpdatesTheAgentSteersItsOwnNextPosition) {
  BakeFloor();
  NavMeshAgent& agent = Agent({-5, 0, 0});
  agent.SetUpdatePosition(false);
  const Vector3 placed = agent.transform().position();
  ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
  runtime.StepFrames(50);
  EXPECT_EQ(agent.transform().position(), placed);
  // In one second the agent speeds up for 0.44 s (0.77 m) and walks 0.56 s at 3.5 m/s (1.96 m),
  // which takes it to about x = -2.3.
  EXPECT_GT(agent.nextPosition().x, -3.0f);
  EXPECT_GT(agent.velocity().x, 1.0f);

  // Written, it moves there at once, and the path goes on from there.
  agent.SetNextPosition({0, 0, 3});
  EXPECT_NEAR(agent.nextPosition().x, 0.0f, 1e-3f);
  EXPECT_NEAR(agent.nextPosition().z, 3.0f, 1e-3f);
  EXPECT_EQ(agent.transform().position(), placed);
  runtime.Step();
  // After one step the path starts from the written position. The tolerance covers the 0.07 m that
  // an agent walks in a frame at full speed.
  EXPECT_NEAR(agent.path().corners.front().z, 3.0f, 0.2f);
  EXPECT_EQ(agent.transform().position(), placed);

  agent.SetUpdatePosition(true);
  EXPECT_EQ(agent.transform().position(), agent.nextPosition());
}

TEST_F(NavMeshAgentTest, AnAgentTurnsItsObjectOnlyWhileItMovesItAndUpdatesItsRotation) {
  BakeFloor();
  struct Case {
    bool updatePosition;
    bool updateRotation;
    bool moves;
    bool turns;
  };
  // In the third case rotation updates are on, yet an agent that does not move its object must not
  // turn it either.
  for (const Case c : {Case{true, true, true, true}, Case{true, false, true, false}, Case{false, true, false, false}}) {
    SCOPED_TRACE(::testing::Message() << "position " << c.updatePosition << ", rotation " << c.updateRotation);
    NavMeshAgent& agent = Agent({-5, 0, 0});
    // The way to (5, 0, 5) heads about 63 degrees from +z toward +x, so an agent that starts at 30
    // degrees has to change its rotation to face it.
    agent.transform().SetRotation(glm::angleAxis(glm::radians(30.0f), Vector3(0, 1, 0)));
    const Quaternion facing = agent.transform().rotation();
    agent.SetUpdatePosition(c.updatePosition);
    agent.SetUpdateRotation(c.updateRotation);
    ASSERT_TRUE(agent.SetDestination({5, 0, 5}));
    runtime.StepFrames(60);
    EXPECT_EQ(agent.transform().position().x > -3.0f, c.moves);
    EXPECT_EQ(agent.transform().rotation() != facing, c.turns);
    Destroy(agent.sceneObject());
    runtime.Step();
  }
}

TEST_F(NavMeshAgentTest, AStoppedAgentBrakesKeepsItsPathAndResumesToTheSameEnd) {
  BakeFloor();
  NavMeshAgent& agent = Agent({-5, 0, 0});
  ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
  runtime.StepFrames(40);
  const float speed = glm::length(agent.velocity());
  ASSERT_NEAR(speed, agent.speed(), 0.01f);

  agent.SetIsStopped(true);
  int braking = 0;
  // The speed has to reach exactly zero, not merely a small value. The cap of 100 frames ends the
  // loop if it never does.
  while (glm::length(agent.velocity()) > 0.0f && braking < 100) {
    runtime.Step();
    ++braking;
  }
  // 3.5 m/s lost at 8 m/s² takes 22 frames of 20 ms.
  EXPECT_NEAR(braking, std::ceil(speed / agent.acceleration() / kFrame), 1);
  const Vector3 halted = agent.transform().position();
  runtime.StepFrames(50);
  EXPECT_EQ(agent.transform().position(), halted);
  EXPECT_TRUE(agent.isStopped());
  // Unlike ResetPath, stopping leaves the path and the destination in place, so the agent can go
  // on without a new request.
  EXPECT_TRUE(agent.hasPath());
  EXPECT_NEAR(glm::distance(agent.destination(), Vector3(5, 0, 0)), 0.0f, 0.1f);

  agent.SetIsStopped(false);
  WalkToTheEnd(agent, 300);
  EXPECT_NEAR(glm::distance(agent.transform().position(), Vector3(5, 0, 0)), 0.0f, 0.1f);
}

TEST_F(NavMeshAgentTest, AnAgentGivenAPathWalksThroughItsCornersInsteadOfPlanningItsOwn) {
  // A strip of area 3 across the middle, with walkable floor beyond its end at z = 6.
  const NavMeshBuildSource sources[] = {Quad({-10, -10}, {-1, 10}), Quad({-1, -10}, {1, 6}, 0.0f, 3),
                                        Quad({-1, 6}, {1, 10}), Quad({1, -10}, {10, 10})};
  ASSERT_TRUE(NavMesh::Bake({}, sources));
  NavMeshAgent& agent = Agent({-5, 0, 0});
  NavMeshPath around;
  // The mask leaves area 3 out, so this path has to pass beyond z = 6. Its start, a turn at either
  // side of the strip's end and its target make the four corners expected below.
  ASSERT_TRUE(NavMesh::CalculatePath({-5, 0, 0}, {5, 0, 0}, 1 << kWalkableArea, &around));
  ASSERT_GE(around.corners.size(), 4u);
  ASSERT_TRUE(agent.SetPath(around));
  EXPECT_FALSE(agent.pathPending());
  EXPECT_TRUE(agent.hasPath());
  EXPECT_EQ(agent.path().status, NavMeshPathStatus::Complete);
  EXPECT_NEAR(glm::distance(agent.path().corners.back(), around.corners.back()), 0.0f, 1e-3f);

  // Planning for itself, it would cross the strip; it goes round by the given corners instead.
  std::vector<float> nearest(around.corners.size(), 100.0f);
  // For each corner the smallest distance over the whole walk is kept. The starting value of 100
  // exceeds any distance on a floor 20 m square.
  WalkToTheEnd(agent, 1000, [&] {
    for (std::size_t i = 0; i < nearest.size(); ++i) {
      nearest[i] = std::min(nearest[i], glm::distance(agent.transform().position(), around.corners[i]));
    }
  });
  // Detour's steering rounds a sharp turn by up to about half a metre.
  for (const float distance : nearest) EXPECT_LT(distance, 0.5f);
  EXPECT_NEAR(glm::distance(agent.transform().position(), Vector3(5, 0, 0)), 0.0f, 0.1f);
}

TEST_F(NavMeshAgentTest, APathWithoutCornersAnInvalidOneOrOneOffTheMeshIsRefused) {
  BakeFloor();
  NavMeshAgent& agent = Agent({-5, 0, 0});
  ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
  runtime.Step();
  // Each entry breaks one rule: no corners, an invalid status on corners that lie over the floor,
  // and an end at x = 40 where the floor stops at 10. A refusal leaves the earlier destination in
  // force.
  const NavMeshPath refused[] = {
      {{}, NavMeshPathStatus::Complete},
      {{{-5, 0, 0}, {0, 0, 5}}, NavMeshPathStatus::Invalid},
      {{{-5, 0, 0}, {40, 0, 0}}, NavMeshPathStatus::Complete},
  };
  for (const NavMeshPath& path : refused) {
    EXPECT_FALSE(agent.SetPath(path));
    EXPECT_NEAR(glm::distance(agent.destination(), Vector3(5, 0, 0)), 0.0f, 0.1f);
  }
}

TEST_F(NavMeshAgentTest, AnAgentsOwnRadiusKeepsOthersFurtherAway) {
  BakeFloor();
  std::vector<float> nearestPassing;
  for (const std::optional<float> own : {std::optional<float>(), std::optional<float>(1.5f)}) {
    SCOPED_TRACE(own.value_or(0.0f));
    NavMeshAgent& standing = Agent({0, 0, 0.2f});
    if (own) standing.SetRadius(*own);
    EXPECT_EQ(standing.radius(), own.value_or(0.5f));
    NavMeshAgent& walker = Agent({-6, 0, 0});
    ASSERT_TRUE(walker.SetDestination({6, 0, 0}));
    float nearest = 100.0f;
    WalkToTheEnd(walker, 500, [&] {
      nearest = std::min(nearest, glm::distance(walker.transform().position(), standing.transform().position()));
    });
    // The centres stay apart by the sum of both radii, less 0.1 m of tolerance: more than 0.9 m in
    // the first round (0.5 + 0.5) and 1.9 m in the second (1.5 + 0.5).
    EXPECT_GT(nearest, standing.radius() + walker.radius() - 0.1f);
    nearestPassing.push_back(nearest);
    Destroy(standing.sceneObject());
    Destroy(walker.sceneObject());
    runtime.Step();
  }
  // The metre more of radius keeps the walker most of a metre further off as it passes.
  EXPECT_GT(nearestPassing[1], nearestPassing[0] + 0.5f);
}

TEST_F(NavMeshAgentTest, ADisabledAgentNeitherMovesNorReportsAPath) {
  BakeFloor();
  NavMeshAgent& agent = Agent({-5, 0, 0});
  ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
  runtime.StepFrames(5);
  ASSERT_TRUE(agent.hasPath());
  agent.SetEnabled(false);
  const Vector3 stopped = agent.transform().position();
  runtime.StepFrames(20);
  EXPECT_EQ(agent.transform().position(), stopped);
  EXPECT_FALSE(agent.hasPath());
  EXPECT_FALSE(agent.pathPending());
  EXPECT_THAT(agent.path().corners, IsEmpty());
  EXPECT_EQ(agent.path().status, NavMeshPathStatus::Invalid);
  EXPECT_EQ(agent.remainingDistance(), 0.0f);
  EXPECT_EQ(agent.velocity(), Vector3(0.0f));
  EXPECT_FALSE(agent.SetDestination({5, 0, 0}));
  EXPECT_FALSE(agent.Warp({0, 0, 0}));
  // SetDestination and Warp were both refused, but the complete list of warnings has one entry:
  // Warp reports its refusal through its result alone.
  EXPECT_THAT(log.Texts(LogLevel::Warning),
              ElementsAre("SetDestination needs an enabled agent on the navigation mesh: walker (NavMeshAgent)"));

  // Enabled again, it stands where it is, without a path, until it gets one.
  agent.SetEnabled(true);
  EXPECT_FALSE(agent.hasPath());
  EXPECT_NEAR(glm::distance(agent.nextPosition(), stopped), 0.0f, 0.1f);
  EXPECT_TRUE(agent.SetDestination({5, 0, 0}));
}

TEST_F(NavMeshAgentTest, WarpAndResetPathDropThePath) {
  BakeFloor();
  NavMeshAgent& agent = Agent({-5, 0, 0});
  ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
  runtime.StepFrames(5);
  // The point is 1 m above the floor; Warp puts the agent on the mesh below it, at y = 0.
  ASSERT_TRUE(agent.Warp({3, 1, 3}));
  EXPECT_NEAR(glm::distance(agent.transform().position(), Vector3(3, 0, 3)), 0.0f, 0.1f);
  EXPECT_FALSE(agent.hasPath());
  EXPECT_FALSE(agent.Warp({50, 0, 50}));
  EXPECT_NEAR(glm::distance(agent.transform().position(), Vector3(3, 0, 3)), 0.0f, 0.1f);

  ASSERT_TRUE(agent.SetDestination({-5, 0, -5}));
  runtime.StepFrames(20);
  agent.ResetPath();
  EXPECT_FALSE(agent.hasPath());
  EXPECT_EQ(agent.destination(), agent.nextPosition());
  runtime.StepFrames(50);
  EXPECT_EQ(agent.velocity(), Vector3(0.0f));
}

TEST_F(NavMeshAgentTest, AnAgentOffTheMeshIsNotPlacedUntilWarpedOntoIt) {
  BakeFloor();
  NavMeshAgent& agent = Agent({40, 0, 0});
  EXPECT_THAT(log.Texts(LogLevel::Warning),
              ElementsAre("walker (NavMeshAgent) is not close enough to the navigation mesh to be placed on it"));
  EXPECT_FALSE(agent.isOnNavMesh());
  EXPECT_FALSE(agent.SetDestination({0, 0, 0}));
  EXPECT_TRUE(std::isinf(agent.destination().x));
  ASSERT_TRUE(agent.Warp({0, 0, 0}));
  EXPECT_TRUE(agent.isOnNavMesh());
  EXPECT_TRUE(agent.SetDestination({5, 0, 0}));
}

TEST_F(NavMeshAgentTest, AgentsKeepTheirDestinationsWhenTheCrowdGrowsOrTheMeshChanges) {
  BakeFloor();
  std::vector<NavMeshAgent*> agents;
  // More agents than the first crowd holds, each sent off as soon as it is added.
  for (int i = 0; i < 100; ++i) {
    // The agents form ten columns and ten rows, 1.5 m apart, starting at (-9, -9). Agent 37 gets
    // column 7 and row 3, which is x = 1.5 and z = -4.5.
    agents.push_back(&Agent({-9.0f + static_cast<float>(i % 10) * 1.5f, 0, -9.0f + static_cast<float>(i / 10) * 1.5f}));
    ASSERT_TRUE(agents.back()->SetDestination({0, 0, 9}));
  }
  NavMesh::SetData(NavMesh::data());
  runtime.StepFrames(10);
  for (const NavMeshAgent* agent : agents) {
    EXPECT_TRUE(agent->hasPath() || agent->pathPending());
    EXPECT_NEAR(glm::distance(agent->destination(), Vector3(0, 0, 9)), 0.0f, 0.1f);
  }
}

TEST_F(NavMeshAgentTest, AnEnabledObstacleIsWalkedAround) {
  BakeFloor();
  for (const bool enabled : {true, false}) {
    SCOPED_TRACE(enabled);
    SceneObject& block = CreateObject("block");
    NavMeshObstacle& obstacle = block.AddComponent<NavMeshObstacle>();
    obstacle.SetEnabled(enabled);
    NavMeshAgent& agent = Agent({-6, 0, 0});
    ASSERT_TRUE(agent.SetDestination({6, 0, 0}));
    float nearest = 100.0f;
    // The block stands at the origin, so the length of the position is the distance to its centre.
    // The straight way from x = -6 to 6 leads through that point, as the round with the obstacle
    // disabled confirms.
    WalkToTheEnd(agent, 500, [&] { nearest = std::min(nearest, glm::length(agent.transform().position())); });
    if (enabled) {
      EXPECT_GT(nearest, 0.7f);
    } else {
      EXPECT_LT(nearest, 0.1f);
    }
    EXPECT_NEAR(agent.transform().position().x, 6.0f, 0.1f);
    Destroy(block);
    Destroy(agent.sceneObject());
    runtime.Step();
  }
}

}  // namespace
}  // namespace engine::testing
