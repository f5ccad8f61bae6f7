#include <algorithm>

#include "engine/nav/nav_mesh_agent.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "tests/engine/nav/nav_fixture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class NavMeshAgentTest : public NavTest {
 protected:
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
  EXPECT_GE(path.corners[1].x, 6.3f);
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
  EXPECT_GT(left, 0.1f);
  EXPECT_NEAR(body.position().y, 0.0f, 0.1f);
  // Turned toward where it walked last: from the wall's end back toward the target.
  EXPECT_LT(body.forward().x, -0.5f);
  EXPECT_GT(body.forward().z, 0.3f);
}

TEST_F(NavMeshAgentTest, WithoutPositionUpdatesTheAgentSteersItsOwnNextPosition) {
  BakeFloor();
  NavMeshAgent& agent = Agent({-5, 0, 0});
  agent.SetUpdatePosition(false);
  const Vector3 placed = agent.transform().position();
  ASSERT_TRUE(agent.SetDestination({5, 0, 0}));
  runtime.StepFrames(50);
  EXPECT_EQ(agent.transform().position(), placed);
  EXPECT_GT(agent.nextPosition().x, -3.0f);
  EXPECT_GT(agent.velocity().x, 1.0f);

  // Written, it moves there at once, and the path goes on from there.
  agent.SetNextPosition({0, 0, 3});
  EXPECT_NEAR(agent.nextPosition().x, 0.0f, 1e-3f);
  EXPECT_NEAR(agent.nextPosition().z, 3.0f, 1e-3f);
  EXPECT_EQ(agent.transform().position(), placed);
  runtime.Step();
  EXPECT_NEAR(agent.path().corners.front().z, 3.0f, 0.2f);
  EXPECT_EQ(agent.transform().position(), placed);

  agent.SetUpdatePosition(true);
  EXPECT_EQ(agent.transform().position(), agent.nextPosition());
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
