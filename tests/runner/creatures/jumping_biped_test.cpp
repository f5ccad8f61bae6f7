#include "runner/creatures/jumping_biped.h"

#include <gtest/gtest.h>

#include <string>

#include "runner/creatures/comp_lp.h"
#include "runner/creatures/troo_lp.h"
#include "tests/runner/creatures/species_template.h"
#include "tests/runner/creatures/species_test.h"

namespace creatures_test {
namespace {

class JumpingBipedTest : public SpeciesTest {
 protected:
  // Started player-driven jumpers.
  TrooLP& Troo() { return Started(AddTroo({0.0f, 0.0f, 5.0f}, false)); }
  CompLP& Comp() { return Started(AddComp({0.0f, 0.0f, 5.0f}, false)); }

  // Crouches, leaves the ground with "Move" 0 and lands: it marks the jump, rises straight up by
  // its `rise`, then stops falling and ends the jump.
  void JumpsStraightUp(JumpingBiped& jumper, const std::string& prefix, float rise) {
    // Standing (the ground is sensed after the first step), it keeps its flat facing and tells
    // the animator so.
    runtime.Step();
    EXPECT_TRUE(jumper.anm->GetBool("OnGround"));
    EXPECT_NEAR(glm::distance(jumper.dir, engine::Vector3(0.0f, 0.0f, 1.0f)), 0.0f, 1e-5f);

    Show(jumper, (prefix + "|IdleJumpStart").c_str(), 0.2f);
    runtime.Step();
    EXPECT_TRUE(jumper.OnJump);
    EXPECT_NEAR(jumper.body->velocity().y, 0.0f, 0.1f);

    Show(jumper, (prefix + "|IdleJumpStart").c_str(), 0.5f);
    jumper.anm->SetInt("Move", 0);
    runtime.Step();
    const engine::Vector3 velocity = jumper.body->velocity();
    // The body's drag takes its share within the step.
    EXPECT_GT(velocity.y, rise * 0.5f);
    EXPECT_LT(velocity.y, rise);
    EXPECT_NEAR(velocity.x, 0.0f, 1e-4f);
    EXPECT_NEAR(velocity.z, 0.0f, 1e-4f);

    jumper.anm->Play(prefix + "|IdleJumpEnd", 0, 0.5f);
    jumper.body->SetVelocity(engine::Vector3(0.0f, -3.0f, 0.0f));
    runtime.Step();
    EXPECT_FALSE(jumper.OnJump);
    EXPECT_NEAR(jumper.body->velocity().y, 0.0f, 0.1f);
  }
};

TEST_F(JumpingBipedTest, TheTroodonBacksUpAndAttacksStandingOnlyInsideItsWindows) {
  const struct {
    const char* state;
    float time;
    int motion;  // the sign of the forward velocity
    bool attack;
  } cases[] = {
      {"Troo|Walk-", 0.2f, 0, false},    {"Troo|Walk-", 0.3f, -1, false},  {"Troo|Walk-", 0.45f, 0, false},
      {"Troo|Walk-", 0.6f, 0, false},    {"Troo|Walk-", 0.75f, 0, false},  {"Troo|Walk-", 0.8f, -1, false},
      {"Troo|Walk-", 0.9f, 0, false},    {"Troo|IdleAtk3", 0.4f, 0, true}, {"Troo|IdleAtk3", 0.7f, 1, true},
      {"Troo|IdleAtk3", 0.92f, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " at " + std::to_string(c.time));
    Fresh();
    TrooLP& troo = Troo();
    Show(troo, c.state, c.time);
    runtime.Step();
    EXPECT_EQ(ForwardSign(troo), c.motion);
    EXPECT_EQ(troo.OnAttack, c.attack);
  }
}

TEST_F(JumpingBipedTest, AJumpStartedStandingStillRisesStraightUpAndLandsFlat) {
  {
    SCOPED_TRACE("Troo");
    JumpsStraightUp(Troo(), "Troo", 3.0f);
  }
  Fresh();
  SCOPED_TRACE("Comp");
  JumpsStraightUp(Comp(), "Comp", 1.5f);
}

TEST_F(JumpingBipedTest, TheCompsognathusSleepsInSilenceAndDiesWithOnlyItsFall) {
  CompLP& comp = Comp();
  comp.anm->Play("Comp|Sleep", 0, 0.0f);
  runtime.StepFrames(100);
  EXPECT_TRUE(comp.OnReset);
  EXPECT_TRUE(comp.IsConstrained);
  for (const auto& source : comp.source) EXPECT_TRUE(Played(*source).empty());

  Fresh();
  CompLP& dying = Comp();
  dying.anm->Play("Comp|Die", 0, 0.0f);
  runtime.StepFrames(60);
  EXPECT_TRUE(dying.IsDead);
  EXPECT_TRUE(Played(*dying.source[0]).empty());
  EXPECT_EQ(Played(*dying.source[1]), std::vector<std::string>{"Smallstep"});
}

}  // namespace
}  // namespace creatures_test
