#include "runner/creatures/rex_lp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/rotation.h"
#include "runner/creatures/bary_lp.h"
#include "tests/runner/creatures/species_template.h"
#include "tests/runner/creatures/species_test.h"

namespace creatures_test {
namespace {

class RexLPTest : public SpeciesTest {
 protected:
  // A started player-driven tyrannosaur: its state table runs, its head is left alone.
  RexLP& Rex(bool ai = false) { return Started(AddRex({0.0f, 0.0f, 5.0f}, ai)); }
  BaryLP& Bary() { return Started(AddBary({0.0f, 0.0f, 5.0f}, false)); }
};

TEST_F(RexLPTest, StateRowsApplyStrictlyInsideTheirTimeWindows) {
  const struct {
    const char* state;
    float time;
    int motion;  // the sign of the forward velocity
    bool constrained;
    bool attack;
    std::vector<std::string> steps;
  } cases[] = {
      {"Rex|Step1+", 0.5f, 0, false, false, {}},           {"Rex|Step1+", 0.4f, 1, false, false, {}},
      {"Rex|Step1+", 0.58f, 0, false, false, {"Bigstep"}}, {"Rex|StepAtk1", 0.58f, 0, false, false, {"Bigstep"}},
      {"Rex|StepAtk1", 0.3f, 1, false, true, {}},          {"Rex|ToSleep2", 0.5f, -1, false, false, {}},
      {"Rex|ToSleep2", 0.3f, 0, true, false, {}},          {"Rex|ToSleep2", 0.85f, 0, true, false, {}},
      {"Rex|Walk", 0.4f, 1, false, false, {"Bigstep"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " at " + std::to_string(c.time));
    Fresh();
    RexLP& rex = Rex();
    Show(rex, c.state, c.time);
    runtime.Step();
    EXPECT_EQ(ForwardSign(rex), c.motion);
    EXPECT_EQ(rex.IsConstrained, c.constrained);
    EXPECT_EQ(rex.OnReset, c.constrained);
    EXPECT_EQ(rex.OnAttack, c.attack);
    EXPECT_EQ(Played(*rex.source[1]), c.steps);
  }
}

TEST_F(RexLPTest, DyingRaisesOnDeathEveryStepAndTheDeadGetTheDeadParameters) {
  for (const char* state : {"Rex|Die1", "Rex|Die2"}) {
    SCOPED_TRACE(state);
    Fresh();
    RexLP& rex = Rex();
    int deaths = 0;
    rex.onDeath.AddListener([&deaths] { ++deaths; });
    rex.anm->Play(state, 0, 0.0f);
    runtime.StepFrames(30);
    EXPECT_EQ(deaths, 30);
  }

  Fresh();
  RexLP& rex = AddRex({0.0f, 0.0f, 5.0f}, true);
  rex.Health = 0.0f;
  rex.anm->SetInt("Move", 2);
  rex.anm->SetBool("Attack", true);
  runtime.StepFrames(3);
  EXPECT_EQ(rex.behavior, "Dead");
  EXPECT_EQ(rex.anm->GetInt("Move"), 0);
  EXPECT_EQ(rex.anm->GetInt("Idle"), -1);
  EXPECT_FALSE(rex.anm->GetBool("Attack"));
  // No goal was chosen for it.
  EXPECT_EQ(rex.targetPosition, engine::Vector3(0.0f));
}

TEST_F(RexLPTest, TheSoundPlayerPlaysOncePerFrameValueAndKnowsItsNames) {
  RexLP& rex = Rex();
  const auto at = [&rex](float frame) {
    rex.currframe = frame;
    rex.lastframe = -1.0f;
  };
  // Airborne, a step plays nothing yet takes its frame, so a second step there is silent too.
  at(6.0f);
  rex.IsOnGround = rex.IsOnWater = rex.IsInWater = false;
  rex.source[1]->pitch = 0.0f;
  rex.PlaySound("Step", 6);
  EXPECT_TRUE(Played(*rex.source[1]).empty());
  EXPECT_GE(rex.source[1]->pitch, 0.75f);
  EXPECT_EQ(rex.lastframe, 6.0f);
  rex.IsOnGround = true;
  rex.PlaySound("Step", 6);
  EXPECT_TRUE(Played(*rex.source[1]).empty());

  // Two sounds at one frame value: only the first.
  at(2.0f);
  rex.PlaySound("Atk", 2);
  rex.PlaySound("Growl", 2);
  const std::vector<std::string> voice = Played(*rex.source[0]);
  ASSERT_EQ(voice.size(), 1u);
  EXPECT_TRUE(voice[0] == "Rex3" || voice[0] == "Rex4") << voice[0];

  // An unknown name changes nothing, not even the frame.
  at(2.0f);
  rex.source[0]->pitch = 0.0f;
  rex.PlaySound("Roar", 2);
  EXPECT_EQ(rex.lastframe, -1.0f);
  EXPECT_EQ(rex.source[0]->pitch, 0.0f);
  EXPECT_EQ(Played(*rex.source[0]).size(), 1u);
}

TEST_F(RexLPTest, BoneTurnsRideOnThePoseWithoutAccumulating) {
  RexLP& rex = Rex();
  const engine::Quaternion spineRest = rex.Spine0->localRotation();
  engine::Transform& jaw = rex.Head->GetChild(0);
  const engine::Quaternion jawRest = jaw.localRotation();
  const engine::Quaternion tailRest = rex.Tail2->localRotation();
  rex.headX = 20.0f;
  rex.spineX = 10.0f;
  rex.lastHit = 30.0f;
  runtime.StepFrames(100);
  const auto near = [](engine::Quaternion a, engine::Quaternion b) { return engine::Angle(a, b) < 0.01f; };
  EXPECT_TRUE(near(rex.Spine0->localRotation(), spineRest * engine::AngleAxis(20.0f, {0.0f, 0.0f, 1.0f})));
  EXPECT_TRUE(near(rex.Tail2->localRotation(), tailRest * engine::AngleAxis(-10.0f, {0.0f, 0.0f, 1.0f})));
  // The jaw opens by the hit countdown.
  EXPECT_TRUE(near(jaw.localRotation(), jawRest * engine::FromEuler(30.0f, 0.0f, 0.0f)));
  // The head tip is read from the pose before the turns: nine bones of 0.3 ahead of the root.
  EXPECT_NEAR(glm::distance(rex.HeadPos, engine::Vector3(0.0f, 2.0f, 7.7f)), 0.0f, 1e-4f);
}

TEST_F(RexLPTest, TheBaryonyxIdlesSoundWithoutTurningAndItsDyingRaisesNothing) {
  // Told to turn while in a plain idle: the tyrannosaur turns, the baryonyx only growls.
  const engine::Quaternion rest = engine::Identity();
  RexLP& rex = Rex();
  Show(rex, "Rex|Idle1B", 0.14f);
  rex.anm->SetFloat("Turn", 90.0f);
  // The heading is read after the first step and followed from the second.
  runtime.StepFrames(2);
  EXPECT_GT(engine::Angle(rex.transform().rotation(), rest), 0.5f);
  Fresh();
  BaryLP& bary = Bary();
  Show(bary, "Bary|Idle1B", 0.14f);
  bary.anm->SetFloat("Turn", 90.0f);
  runtime.StepFrames(2);
  EXPECT_LT(engine::Angle(bary.transform().rotation(), rest), 1e-3f);
  const std::vector<std::string> growl = Played(*bary.source[0]);
  ASSERT_EQ(growl.size(), 1u);
  EXPECT_TRUE(growl[0] == "Bary1" || growl[0] == "Bary2") << growl[0];

  Fresh();
  BaryLP& dying = Bary();
  int deaths = 0;
  dying.onDeath.AddListener([&deaths] { ++deaths; });
  dying.anm->Play("Bary|Die1", 0, 0.0f);
  runtime.StepFrames(30);
  EXPECT_EQ(deaths, 0);
  EXPECT_TRUE(dying.OnReset);
}

TEST_F(RexLPTest, EachBaryonyxAttackCryHasItsOwnVolume) {
  BaryLP& bary = Bary();
  for (int i = 0; i < 40; ++i) {
    bary.currframe = 2.0f;
    bary.lastframe = -1.0f;
    bary.PlaySound("Atk", 2);
  }
  int seen[2] = {0, 0};
  for (const engine::OneShot& shot : bary.source[0]->playback().oneShots()) {
    SCOPED_TRACE(shot.clip->name);
    ASSERT_TRUE(shot.clip->name == "Bary3" || shot.clip->name == "Bary4");
    const bool loud = shot.clip->name == "Bary4";
    EXPECT_FLOAT_EQ(shot.volumeScale, loud ? 0.6f : 0.5f);
    ++seen[loud ? 1 : 0];
  }
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
}

}  // namespace
}  // namespace creatures_test
