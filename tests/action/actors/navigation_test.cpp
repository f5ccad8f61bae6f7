/*
 * Tests how actors follow navigation paths when the body is moved by root motion and the agent
 * only leads it. The tests place NPCs around a wall with a doorway, step in frames of 0.25 s, and
 * check where the body faces, how far the agent gets ahead, and that a full chase ends in an
 * attack.
 */
#include <gtest/gtest.h>

#include "engine/math/vector_math.h"
#include "tests/action/actors/arena_fixture.h"

namespace action_testing {
namespace {

using Readiness = KORVEX::Actors::QuarnActor::ReadinessStates;

class NavigationTest : public ArenaTest {
 protected:
  void SetUp() override {
    BuildArena();
    runtime.SetFrameStep(0.25);
  }
  // An actor that should not decide gets a reaction time of 1000, far beyond the length of these
  // tests, so it keeps the target and destination that the test gives it.
  QuarnActor& Npc(const std::string& name, const std::shared_ptr<FactionDefinition>& faction, engine::Vector3 at,
                  bool decides) {
    return CreateNpc(name, faction, at, 0.0f, {melee}, [decides](engine::SceneObject&, QuarnActor& hub) {
      if (!decides) hub.reactionTime = {1000.0f, 1000.0f};
    });
  }
  // Drops the height before normalizing, so facing is compared on the floor plane only.
  static engine::Vector3 Flat(engine::Vector3 v) { return engine::Normalized(engine::Vector3(v.x, 0.0f, v.z)); }
};

TEST_F(NavigationTest, AnActorFacesTheNextTurnOfItsPathNotTheTargetBehindTheWall) {
  QuarnActor& walker = Npc("Walker", red, {-6, 0, -5}, false);
  QuarnActor& goal = Npc("Goal", blue, {-6, 0, 5}, false);
  runtime.Step();
  // Target and destination are set by hand because the walker makes no decisions of its own here.
  walker.activeTargetInfo = {goal, &goal.transform()};
  walker.navigator->SetDestination(goal.transform().position());
  runtime.StepFrames(2);
  const engine::NavMeshPath path = walker.navigator->navMeshAgent->path();
  ASSERT_GE(path.corners.size(), 3u) << "the path turns at the doorway";
  // Corner 0 is where the path starts, so corner 1 is the first turn.
  const engine::Vector3 corner = path.corners[1];
  EXPECT_GT(corner.x, 1.0f) << "at the doorway";
  EXPECT_LT(corner.x, 5.0f);
  const engine::Vector3 at = walker.transform().position();
  const engine::Vector3 forward = walker.transform().forward();
  // A dot product above 0.999 means within about 2.6 degrees of the corner. Below 0.8 in the next
  // check means more than about 37 degrees away from the goal, so the two directions cannot be
  // confused.
  EXPECT_GT(glm::dot(forward, Flat(corner + engine::Vector3(0, 0.5f, 0) - at)), 0.999f);
  EXPECT_LT(glm::dot(forward, Flat(goal.transform().position() - at)), 0.8f);
}

TEST_F(NavigationTest, AnAgentAheadOfTheBodyIsPulledBackToItsShareOfTheLead) {
  QuarnActor& npc = Npc("Walker", red, {-8, 0, -8}, false);
  runtime.Step();
  const auto agent = npc.navigator->navMeshAgent;
  ASSERT_FALSE(agent->updatePosition()) << "the body is moved by root motion";
  // Puts the agent one unit ahead by hand. Each step keeps 0.9 of the lead: 1, then 0.9, then
  // 0.81, while the body stays where it is.
  agent->SetNextPosition(npc.transform().position() + engine::Vector3(1, 0, 0));
  runtime.Step();
  EXPECT_NEAR(agent->nextPosition().x - npc.transform().position().x, 0.9f, 1e-3f);
  runtime.Step();
  EXPECT_NEAR(agent->nextPosition().x - npc.transform().position().x, 0.81f, 1e-3f);
  EXPECT_FLOAT_EQ(npc.transform().position().x, -8.0f) << "a still state moves no root";
}

TEST_F(NavigationTest, AnNpcChasesAndAttacksBodyMovedByRootMotionWithItsAgentKeptClose) {
  QuarnActor& hunter = Npc("Hunter", red, {3, 0, -8}, true);
  QuarnActor& prey = Npc("Prey", blue, {3, 0, 8}, false);
  ASSERT_FALSE(hunter.GetComponent<engine::Animator>()->applyRootMotion);
  const engine::Vector3 start = hunter.transform().position();
  bool attacked = false;
  float farthestLead = 0.0f;
  for (int frame = 0; frame < 60 && !attacked; ++frame) {
    runtime.Step();
    // An ability that is no longer ready has been used, which ends the loop. Otherwise the hunt is
    // given up after 60 x 0.25 = 15 s.
    attacked = !hunter.combatant->abilities.front().state->ready();
    const engine::Vector3 agent = hunter.navigator->navMeshAgent->nextPosition();
    farthestLead = std::max(farthestLead, glm::distance(agent, hunter.transform().position()));
  }
  EXPECT_EQ(hunter.combatant->targetInfo.actor, engine::Ref<QuarnActor>(prey)) << "seen through the doorway";
  EXPECT_EQ(hunter.readinessState, Readiness::Aggro);
  ASSERT_TRUE(attacked) << "it reached the prey and used its ability";
  EXPECT_LT(glm::distance(hunter.transform().position(), prey.transform().position()), 2.5f);
  // The two start 16 apart and the hunter must end within 2.5 of the prey, so it has to cover at
  // least 13.5; the check asks for a little less.
  EXPECT_GT(glm::distance(hunter.transform().position(), start), 12.0f);
  // The agent runs at 7 per second, the root at 5: each frame of 0.25 s it gains half a unit and
  // keeps 0.9 of its lead, so the lead stays near 0.5 x 0.9 / 0.1, plus a frame's turn.
  EXPECT_LT(farthestLead, 3.0f) << "the agent never runs far ahead of the body";
  EXPECT_GT(hunter.navigator->agentMoveVelocity, -1.0f);
}

}  // namespace
}  // namespace action_testing
