/*
 * Checks the settings and a few animator states of several creature species. The table-driven
 * tests call Fresh before each case, then add a creature and start it. A test either compares the
 * creature's description with a row of expected values or puts it in one state and reads the
 * flags, sounds and events that come of it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "runner/creatures/species.h"
#include "tests/runner/creatures/species_template.h"
#include "tests/runner/creatures/species_test.h"

namespace creatures_test {
namespace {

using Ik = Creature::IkType;

class BuiltLikeMembersTest : public SpeciesTest {};

// The number of animator states the species' rows test.
std::size_t StateCount(const SpeciesDescription& d) {
  // A set, because one state can be tested by several rows: rows naming A and B, then B and C,
  // count as three.
  std::set<std::string> names;
  for (const SpeciesDescription::StateRow& row : *d.rows) {
    for (const SpeciesDescription::RowState& state : row.states) names.insert(state.name);
  }
  return names.size();
}

TEST_F(BuiltLikeMembersTest, EachSpeciesCarriesItsOwnSettings) {
  const struct {
    const char* prefix;
    // Each lambda returns its species as the common base, so one table can hold them all, and
    // without captures it converts to a plain function pointer.
    CreatureSpecies& (*make)(engine::Vector3);
    Ik kind;
    std::size_t states;
    // Kept in the same order as the list built from the description in the loop. Para's rise
    // repeats its idle4, 4, while Galli has 0 for both.
    std::vector<int> animations;  // idle1 to idle4, eat, drink, sleep, rise
    float airGravity;
    float headMaxX;
  } cases[] = {
      {"Carn",
       [](engine::Vector3 at) -> CreatureSpecies& { return AddCarn(at, false); },
       Ik::LgBiped,
       41,
       {1, 2, 3, 4, 5, 6, 7, 0},
       1.0f,
       65.0f},
      {"Spino",
       [](engine::Vector3 at) -> CreatureSpecies& { return AddSpino(at, false); },
       Ik::LgBiped,
       41,
       {1, 2, 3, 4, 5, 6, 7, 0},
       1.0f,
       65.0f},
      {"Dilo",
       [](engine::Vector3 at) -> CreatureSpecies& { return AddDilo(at, false); },
       Ik::SmBiped,
       31,
       {1, 2, 3, 4, 5, 6, 7, 0},
       1.0f,
       60.0f},
      {"Rap",
       [](engine::Vector3 at) -> CreatureSpecies& { return AddRap(at, false); },
       Ik::SmBiped,
       31,
       {1, 2, 3, 4, 5, 6, 7, 0},
       1.0f,
       60.0f},
      {"Ovi",
       [](engine::Vector3 at) -> CreatureSpecies& { return AddOvi(at, false); },
       Ik::SmBiped,
       32,
       {1, 2, 3, 4, 5, 6, 7, 0},
       1.0f,
       60.0f},
      {"Galli",
       [](engine::Vector3 at) -> CreatureSpecies& { return AddGalli(at, false); },
       Ik::SmBiped,
       24,
       {1, 2, 3, 0, 4, 5, 6, 0},
       1.0f,
       60.0f},
      {"Para",
       [](engine::Vector3 at) -> CreatureSpecies& { return AddPara(at, false); },
       Ik::Quad,
       42,
       {1, 2, 3, 4, 5, 6, 7, 4},
       1.0f,
       50.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prefix);
    Fresh();
    const SpeciesDescription& d = Started(c.make({0.0f, 0.0f, 5.0f})).description();
    EXPECT_EQ(d.prefix, c.prefix);
    EXPECT_EQ(d.kind, c.kind);
    EXPECT_EQ(StateCount(d), c.states);
    EXPECT_EQ((std::vector<int>{d.idle1, d.idle2, d.idle3, d.idle4, d.eat, d.drink, d.sleep, d.rise}), c.animations);
    EXPECT_EQ(d.airGravity, c.airGravity);
    EXPECT_EQ(d.headMaxX, c.headMaxX);
    EXPECT_EQ(d.headMaxY, 0.0f);
    EXPECT_TRUE(d.canMoveHead);
    EXPECT_EQ(d.headBlend, 0.5f);
    // Only the tyrannosaur keeps its head still under the player and raises onDeath while dying.
    EXPECT_FALSE(d.headTurnsOnlyUnderAI);
    EXPECT_FALSE(d.dyingRaisesDeath);
  }
}

TEST_F(BuiltLikeMembersTest, TheLargeBipedsBuiltLikeTheTyrannosaurDieWithoutRaisingOnDeath) {
  // The unary plus turns each lambda into a function pointer; without it the two have different
  // types and the list's type could not be deduced.
  for (const auto make : {+[](engine::Vector3 at) -> CreatureSpecies& { return AddCarn(at, false); },
                          +[](engine::Vector3 at) -> CreatureSpecies& { return AddSpino(at, false); }}) {
    Fresh();
    CreatureSpecies& dying = Started(make({0.0f, 0.0f, 5.0f}));
    SCOPED_TRACE(dying.description().prefix);
    int deaths = 0;
    dying.onDeath.AddListener([&deaths] { ++deaths; });
    // The state name is built from the prefix, as in Carn|Die1. The thirty frames that follow
    // leave room for the listener to be called.
    dying.anm->Play(dying.description().prefix + "|Die1", 0, 0.0f);
    runtime.StepFrames(30);
    EXPECT_EQ(deaths, 0);
    // Shows that the death state took effect, so the count of 0 is not merely an animation that
    // failed to play.
    EXPECT_TRUE(dying.OnReset);
  }
}

TEST_F(BuiltLikeMembersTest, TheOviraptorsCallingIdlePlaysThroughAndCalls) {
  OviLP& ovi = Started(AddOvi({0.0f, 0.0f, 5.0f}, false));
  Show(ovi, "Ovi|IdleB", 0.14f);
  runtime.Step();
  // Both flags are checked because the sitting states in the next test set them the other way
  // round.
  EXPECT_TRUE(ovi.OnReset);
  EXPECT_FALSE(ovi.IsConstrained);
  // The whole list is compared, so a second call or another clip would fail.
  EXPECT_EQ(Played(*ovi.source[0]), std::vector<std::string>{"Ovi4"});
}

TEST_F(BuiltLikeMembersTest, TheGallimimusSitsStillAndGrowlsSittingButNeverAttacks) {
  const struct {
    const char* state;
    std::vector<std::string> voice;
  } cases[] = {{"Galli|ToSit", {}}, {"Galli|SitIdle", {}}, {"Galli|SitGrowl", {"Galli5|Galli6"}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    Fresh();
    GalliLP& galli = Started(AddGalli({0.0f, 0.0f, 5.0f}, false));
    Show(galli, c.state, 0.14f);
    runtime.Step();
    EXPECT_TRUE(galli.IsConstrained);
    EXPECT_FALSE(galli.OnReset);
    std::vector<std::string> voice = Played(*galli.source[0]);
    // The growl may come out as either of two clips, so both are renamed to one text before
    // comparing. The length still counts: silent states must leave the list empty, and the growl
    // exactly one entry.
    for (std::string& clip : voice) {
      if (clip == "Galli5" || clip == "Galli6") clip = "Galli5|Galli6";
    }
    EXPECT_EQ(voice, c.voice);
  }
  // The troodon's attacks are not its own: mid-attack it neither runs nor marks an attack.
  Fresh();
  GalliLP& galli = Started(AddGalli({0.0f, 0.0f, 5.0f}, false));
  Show(galli, "Galli|IdleAtk3", 0.7f);
  runtime.Step();
  EXPECT_EQ(ForwardSign(galli), 0);
  EXPECT_FALSE(galli.OnAttack);
}

}  // namespace
}  // namespace creatures_test
