/*
 * Runs eleven species through shared tables and checks their settings, the motion and flags of
 * single animation states, and two rules special to some of them. A `Species` entry pairs a name
 * with a function that spawns the creature, so one loop can cover species of different C++ types.
 * The name also serves as the prefix of the state names, as in "Pachy|RunAtk". A row begins with
 * `Fresh()`, then spawns its creature, poses it with `Show` where a state matters, and steps the
 * runtime before it reads results. Results read before that step would not reflect the posed
 * state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "runner/creatures/species_rows.h"
#include "tests/runner/creatures/species_template.h"
#include "tests/runner/creatures/species_test.h"

namespace creatures_test {
namespace {

using Kind = Creature::IkType;
using Make = CreatureSpecies& (*)(engine::Vector3 position);

// A player-driven creature of the species.
template <auto add>
CreatureSpecies& PlayerDriven(engine::Vector3 position) {
  // Each `add` function may return its own species type; returning it here as `CreatureSpecies&`
  // gives the instantiations one signature, which is what lets them be stored as `Make`.
  return add(position, false);
}

// The name must equal the species' own prefix: one test compares the two, and others build state
// names from it, so a misspelling would ask for a state the species doesn't have.
const struct Species {
  const char* name;
  Make make;
} kPachy{"Pachy", PlayerDriven<AddPachy>}, kArge{"Arge", PlayerDriven<AddArge>},
    kBrach{"Brach", PlayerDriven<AddBrach>}, kStyra{"Styra", PlayerDriven<AddStyra>},
    kTric{"Tric", PlayerDriven<AddTric>}, kKent{"Kent", PlayerDriven<AddKent>}, kAnky{"Anky", PlayerDriven<AddAnky>},
    kSteg{"Steg", PlayerDriven<AddSteg>}, kSarco{"Sarco", PlayerDriven<AddSarco>},
    kProto{"Proto", PlayerDriven<AddProto>}, kDime{"Dime", PlayerDriven<AddDime>};

// Adds the step that the settings test can do without: settings are readable once a creature is
// started, but motion, sounds and head turns depend on whether it has found the ground.
class FurtherSpeciesTest : public SpeciesTest {
 protected:
  // A started creature of the species, standing on the sensed ground.
  CreatureSpecies& Standing(const Species& species, engine::Vector3 position = {0.0f, 0.0f, 5.0f}) {
    // The creature must be started before the step, because it is during this step that it senses
    // the ground. The default position has height 0; a test can pass a greater height to get a
    // creature in the air.
    CreatureSpecies& creature = Started(species.make(position));
    runtime.Step();
    return creature;
  }
};

// Pins the description of each species, so that a changed number in one of them shows up under
// that species' name.
TEST_F(FurtherSpeciesTest, EachSpeciesCarriesItsSettings) {
  const struct {
    const Species& species;
    Kind kind;
    int states;
    // A zero can stand in any slot, and two slots may share a value: Arge's {1, 4, 0, 0, 2, 3, 5,
    // 4} has no nonzero idle3 or idle4, and its idle2 and rise are both 4.
    int values[8];  // idle1 to idle4, eat, drink, sleep, rise
    float headMaxX;
    float headMaxY;
    float headBlend;
    bool headOnlyOnGround;
  } cases[] = {
      {kPachy, Kind::LgBiped, 22, {1, 2, 3, 0, 4, 5, 6, 0}, 65.0f, 0.0f, 0.5f, false},
      {kStyra, Kind::Quad, 42, {1, 2, 3, 4, 5, 6, 7, 0}, 55.0f, 0.0f, 0.5f, false},
      {kTric, Kind::Quad, 42, {1, 2, 3, 4, 5, 6, 7, 0}, 55.0f, 0.0f, 0.5f, false},
      {kKent, Kind::Quad, 39, {1, 2, 3, 0, 4, 5, 6, 0}, 40.0f, 0.0f, 0.5f, false},
      {kAnky, Kind::Quad, 39, {1, 2, 3, 0, 4, 5, 6, 0}, 40.0f, 0.0f, 0.5f, false},
      {kSteg, Kind::Quad, 39, {1, 2, 3, 0, 4, 5, 6, 0}, 40.0f, 0.0f, 0.5f, false},
      {kArge, Kind::Quad, 24, {1, 4, 0, 0, 2, 3, 5, 4}, 40.0f, 0.0f, 0.1f, false},
      {kBrach, Kind::Quad, 25, {1, 4, 0, 0, 2, 3, 5, 4}, 40.0f, 0.0f, 0.25f, false},
      {kSarco, Kind::Convex, 41, {1, 2, 3, 0, 4, 0, 0, 0}, 48.0f, 20.0f, 0.5f, true},
      {kProto, Kind::Quad, 26, {1, 2, 3, 4, 5, 6, 7, 0}, 55.0f, 0.0f, 0.5f, false},
      {kDime, Kind::Convex, 36, {1, 2, 3, 0, 4, 5, 6, 0}, 48.0f, 0.0f, 0.5f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.species.name);
    Fresh();
    const SpeciesDescription& d = Started(c.species.make({0.0f, 0.0f, 5.0f})).description();
    EXPECT_EQ(d.prefix, c.species.name);
    EXPECT_EQ(d.kind, c.kind);
    // The table holds the count as a plain int, so it is cast to the unsigned type of `size()` to
    // avoid a comparison of mixed signs.
    EXPECT_EQ(species_rows::StateNames(*d.rows).size(), static_cast<std::size_t>(c.states));
    // The order here has to match the `values` column of the table. Swapping two fields on one
    // side only would compare, say, eat with drink.
    const int values[8] = {d.idle1, d.idle2, d.idle3, d.idle4, d.eat, d.drink, d.sleep, d.rise};
    // This form of `std::equal` takes its length from the first range alone, so both arrays must
    // keep eight elements. A failure reports only false; the trace tells which species it was.
    EXPECT_TRUE(std::equal(std::begin(values), std::end(values), std::begin(c.values)));
    // Gravity in the air and `canMoveHead` have no column because the eleven species share the
    // same value.
    EXPECT_EQ(d.airGravity, 1.0f);
    EXPECT_EQ(d.headMaxX, c.headMaxX);
    EXPECT_EQ(d.headMaxY, c.headMaxY);
    EXPECT_TRUE(d.canMoveHead);
    EXPECT_EQ(d.headBlend, c.headBlend);
    EXPECT_EQ(d.headTurnsOnlyOnGround, c.headOnlyOnGround);
  }
}

// The same state name can act differently from species to species, which is why the rows name
// both. "ToSleep" resets and constrains Pachy and Brach but leaves Arge untouched. A row of zeros
// and falses expects that the state has no effect.
TEST_F(FurtherSpeciesTest, TheirOwnStatesMoveAndMarkAndTheStatesTheyLackDoNothing) {
  const struct {
    const Species& species;
    const char* state;
    float time;
    // Only signs are compared, so tuning a speed does not break a row. Kent's "AtkB+" expects -1,
    // a move to the left, and Anky's "AtkB-" expects 1, a move to the right.
    int forward;  // the signs of the velocity along the creature's axes
    int right;
    bool attack;
    bool reset;
    bool constrained;
  } cases[] = {
      {kPachy, "RunAtk", 0.3f, 1, 0, true, false, false},   {kPachy, "ToSleep", 0.3f, 0, 0, false, true, true},
      {kPachy, "ToSleep-", 0.3f, 0, 0, false, false, true}, {kPachy, "ToSit", 0.3f, 0, 0, false, false, false},
      {kArge, "ToRise", 0.3f, 0, 0, false, true, false},    {kArge, "RiseIdle", 0.3f, 0, 0, false, true, false},
      {kArge, "RunAtk1", 0.3f, 0, 0, false, false, false},  {kArge, "ToSleep", 0.3f, 0, 0, false, false, false},
      {kBrach, "ToSleep", 0.3f, 0, 0, false, true, true},   {kStyra, "IdleAtk1", 0.3f, 0, 0, true, false, false},
      {kTric, "RunAtk2", 0.3f, 1, 0, true, false, false},   {kTric, "ToSit", 0.3f, 0, 0, false, false, true},
      {kKent, "AtkB+", 0.3f, 0, -1, true, false, false},    {kAnky, "AtkB-", 0.3f, 0, 1, true, false, false},
      {kSteg, "AtkA", 0.3f, 0, 0, true, false, false},      {kKent, "SitGrowl", 0.3f, 0, 0, false, false, true},
      {kSteg, "StepAtk1", 0.3f, 0, 0, false, false, false}, {kSarco, "SwimFast", 0.3f, 1, 0, false, false, false},
      {kSarco, "Swim-", 0.3f, -1, 0, false, false, false},  {kSarco, "SwimAtk", 0.3f, 1, 0, true, false, false},
      {kSarco, "SwimEat", 0.3f, 0, 0, false, true, true},   {kSarco, "SwimDie", 0.3f, 0, 0, false, true, false},
      {kSarco, "Sleep", 0.3f, 0, 0, false, false, false},
  };
  for (const auto& c : cases) {
    const std::string state = std::string(c.species.name) + "|" + c.state;
    SCOPED_TRACE(state);
    Fresh();
    CreatureSpecies& creature = Standing(c.species);
    // `Show` puts the animator at the given time of the state; the step after it lets the creature
    // act on that pose, so both must come before the checks.
    Show(creature, state.c_str(), c.time);
    runtime.Step();
    EXPECT_EQ(ForwardSign(creature), c.forward);
    EXPECT_EQ(RightSign(creature), c.right);
    EXPECT_EQ(creature.OnAttack, c.attack);
    EXPECT_EQ(creature.OnReset, c.reset);
    EXPECT_EQ(creature.IsConstrained, c.constrained);
  }
}

TEST_F(FurtherSpeciesTest, TheLongNeckedGiantsComeDownFromRearingWithAThudAndStayAlive) {
  for (const Species* species : {&kArge, &kBrach}) {
    SCOPED_TRACE(species->name);
    Fresh();
    CreatureSpecies& giant = Standing(*species);
    Show(giant, (std::string(species->name) + "|ToRise-").c_str(), 0.47f);
    runtime.Step();
    // Comparing the whole list also proves that the thud sounds once and that no other sound plays
    // on this source in the step.
    EXPECT_EQ(Played(*giant.source[1]), std::vector<std::string>{"Largestep"});
    EXPECT_FALSE(giant.IsDead);
  }
}

TEST_F(FurtherSpeciesTest, TheSarcosuchusTurnsItsHeadOnlyOnTheGround) {
  const struct {
    float height;
    bool turns;
  } cases[] = {{0.0f, true}, {3.0f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    Fresh();
    CreatureSpecies& sarco = Standing(kSarco, {0.0f, c.height, 5.0f});
    // If the creature were inactive, a head that stays at zero would prove nothing about the
    // ground rule, so the row stops here.
    ASSERT_TRUE(sarco.IsActive);
    EXPECT_EQ(sarco.IsOnGround, c.turns);
    // Gives the head a nonzero value to turn towards. After three frames `headX` has left zero at
    // height 0, while at height 3 it must still be exactly zero.
    sarco.rndX = 20;
    runtime.StepFrames(3);
    EXPECT_EQ(sarco.headX != 0.0f, c.turns);
  }
}

}  // namespace
}  // namespace creatures_test
