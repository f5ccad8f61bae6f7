/*
 * Tests Dimetrodon, Iguanodon and Protoceratops in two ways. For states, a creature is posed with
 * `Show`, the runtime steps, and the signs of motion and the flags are read. For bones, the rest
 * rotations are saved, the head and spine values are set by hand and `LateUpdate` is called
 * directly, so no step can change those values first. Expected rotations are the rest rotation
 * times an offset, which makes them turns in the bone's own frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/rotation.h"
#include "runner/creatures/dime_lp.h"
#include "runner/creatures/igua_lp.h"
#include "runner/creatures/oura_lp.h"
#include "runner/creatures/proto_lp.h"
#include "tests/runner/creatures/species_template.h"
#include "tests/runner/creatures/species_test.h"

namespace creatures_test {
namespace {

// `Standing` hands back the concrete species type, so the tests can reach its bones without a
// cast.
class QuadrupedSpeciesTest : public SpeciesTest {
 protected:
  // Started player-driven creatures, standing on the sensed ground.
  template <class Species>
  Species& Standing(Species& creature) {
    // Starting comes first and the step second, because the ground is sensed in that step.
    Started(creature);
    runtime.Step();
    return creature;
  }
  DimeLP& Dime() { return Standing(AddDime({0.0f, 0.0f, 5.0f}, false)); }
  ProtoLP& Proto() { return Standing(AddProto({0.0f, 0.0f, 5.0f}, false)); }

  // Compares by angle with a small allowance, since multiplied quaternions carry rounding errors
  // and exact equality would fail.
  static bool Near(engine::Quaternion a, engine::Quaternion b) { return engine::Angle(a, b) < 0.01f; }
};

// "ToSleep2" moves backwards at its start, middle and end, so it has no window. "Step1" pushes at
// 0.6 but not at 0.75, and "StepAtk1" has lost both its push and its attack by 0.8.
TEST_F(QuadrupedSpeciesTest, TheDimetrodonAlwaysBacksIntoItsSecondSleepAndPushesOnlyEarlyInItsSteps) {
  const struct {
    const char* state;
    float time;
    int motion;  // the sign of the forward velocity
    bool reset;
    bool constrained;
    bool attack;
  } cases[] = {
      {"Dime|ToSleep2", 0.1f, -1, false, false, false},  {"Dime|ToSleep2", 0.5f, -1, false, false, false},
      {"Dime|ToSleep2", 0.95f, -1, false, false, false}, {"Dime|ToSleep1", 0.5f, 0, true, false, false},
      {"Dime|Sleep", 0.5f, 0, true, true, false},        {"Dime|Step1", 0.6f, 1, false, false, false},
      {"Dime|Step1", 0.75f, 0, false, false, false},     {"Dime|StepAtk1", 0.5f, 1, false, false, true},
      {"Dime|StepAtk1", 0.8f, 0, false, false, false},   {"Dime|WalkAtk", 0.5f, 1, false, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " at " + std::to_string(c.time));
    Fresh();
    DimeLP& dime = Dime();
    Show(dime, c.state, c.time);
    runtime.Step();
    EXPECT_EQ(ForwardSign(dime), c.motion);
    EXPECT_EQ(dime.OnReset, c.reset);
    EXPECT_EQ(dime.IsConstrained, c.constrained);
    EXPECT_EQ(dime.OnAttack, c.attack);
  }
}

TEST_F(QuadrupedSpeciesTest, TheDimetrodonBendsItsSpineAgainstItsTailAndOpensItsJawSideways) {
  DimeLP& dime = Dime();
  // The rest rotations must be read before `LateUpdate`, which turns these same bones.
  const engine::Quaternion spineRest = dime.Spine0->localRotation();
  const engine::Quaternion tailRest = dime.Tail0->localRotation();
  const engine::Quaternion neckRest = dime.Neck0->localRotation();
  // The jaw has no field used here; it is reached as the first child of the head.
  engine::Transform& jaw = dime.Head->GetChild(0);
  const engine::Quaternion jawRest = jaw.localRotation();
  dime.spineX = 10.0f;
  dime.headX = 20.0f;
  dime.headY = 5.0f;
  dime.lastHit = 30.0f;
  dime.LateUpdate();
  // One `spineX` of 10 turns the spine by -10 and the tail by 10, so the two bend against each
  // other. The neck takes `headX` and `headY` with their signs turned, and the jaw takes the 30 of
  // `lastHit` about its y axis.
  EXPECT_TRUE(Near(dime.Spine0->localRotation(), spineRest * engine::FromEuler(0.0f, 0.0f, -10.0f)));
  EXPECT_TRUE(Near(dime.Tail0->localRotation(), tailRest * engine::FromEuler(0.0f, 0.0f, 10.0f)));
  EXPECT_TRUE(Near(dime.Neck0->localRotation(), neckRest * engine::FromEuler(0.0f, -5.0f, -20.0f)));
  EXPECT_TRUE(Near(jaw.localRotation(), jawRest * engine::FromEuler(0.0f, 30.0f, 0.0f)));
}

TEST_F(QuadrupedSpeciesTest, TheIguanodonSwingsAndTwistsItsNeckAndOnlyNodsItsHead) {
  IguaLP& igua = Standing(AddIgua({0.0f, 0.0f, 5.0f}, false));
  // Copied before the bones move, in the order Neck0, Neck2, Head that the checks use.
  const engine::Quaternion rest[3] = {igua.Neck0->localRotation(), igua.Neck2->localRotation(),
                                      igua.Head->localRotation()};
  igua.headX = 20.0f;
  igua.headY = 5.0f;
  igua.LateUpdate();
  // `headX` of 20 goes into both y and z of the two neck bones, which gives the swing and the
  // twist. `headY` of 5 reaches Neck0 as well, but not Neck2, and the head turns about x alone.
  EXPECT_TRUE(Near(igua.Neck0->localRotation(), rest[0] * engine::FromEuler(5.0f, 20.0f, 20.0f)));
  EXPECT_TRUE(Near(igua.Neck2->localRotation(), rest[1] * engine::FromEuler(0.0f, 20.0f, 20.0f)));
  EXPECT_TRUE(Near(igua.Head->localRotation(), rest[2] * engine::FromEuler(15.0f, 0.0f, 0.0f)));
  // It shares the ouranosaurus' rows: its short steps stand still at their end.
  Show(igua, "Igua|Step1", 0.85f);
  runtime.Step();
  EXPECT_EQ(ForwardSign(igua), 0);
}

// Two separate rules: how the lean grows in one step, and where the forward push and the attack of
// "RunAtk2" end.
TEST_F(QuadrupedSpeciesTest, TheProtoceratopsLeansAtItsOwnPaceAndItsSecondRunningAttackEndsHalfway) {
  ProtoLP& proto = Proto();
  Show(proto, "Proto|RunAtk2", 0.4f);
  proto.roll = 0.0f;
  // In numbers, the goal is 1.5 × 10 = 15 and a tenth of the way from 0 is 1.5. The head turn then
  // takes off its blend of 0.5, which leaves 1.0.
  proto.spineX = 1.5f;
  runtime.Step();
  // A tenth of the way to spineX × 10, whatever its turn rate; then, standing, the head turn
  // eases it back by its blend.
  EXPECT_NEAR(proto.roll, 1.5f - 0.5f, 1e-4f);
  // At 0.4 the attack is in its first half; the first row of the table below takes the same state
  // at 0.6, where both the push and the attack are over.
  EXPECT_EQ(ForwardSign(proto), 1);
  EXPECT_TRUE(proto.OnAttack);
  // Frame 6 slips on the ground.
  EXPECT_EQ(Played(*proto.source[1]), std::vector<std::string>{"Slip"});

  // "Die" and "IdleB" share the reset and constrained flags, while "IdleAtk" attacks without
  // moving.
  const struct {
    const char* state;
    float time;
    int motion;
    bool attack;
    bool reset;
    bool constrained;
  } cases[] = {{"Proto|RunAtk2", 0.6f, 0, false, false, false},
               {"Proto|Die", 0.1f, 0, false, true, true},
               {"Proto|IdleB", 0.1f, 0, false, true, true},
               {"Proto|IdleAtk", 0.1f, 0, true, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " at " + std::to_string(c.time));
    Fresh();
    // `proto` from above belongs to the scene before `Fresh`, so each row asks for a creature of
    // its own.
    ProtoLP& fresh = Proto();
    Show(fresh, c.state, c.time);
    runtime.Step();
    EXPECT_EQ(ForwardSign(fresh), c.motion);
    EXPECT_EQ(fresh.OnAttack, c.attack);
    EXPECT_EQ(fresh.OnReset, c.reset);
    EXPECT_EQ(fresh.IsConstrained, c.constrained);
  }
}

}  // namespace
}  // namespace creatures_test
