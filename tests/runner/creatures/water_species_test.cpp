/*
 * Drives swimmers one fixed step at a time and reads velocity, pitch, drag, sounds and flags
 * afterwards. A case clears the scene with Fresh where it needs to, adds a species, hands it to
 * Started, and then calls Swim, which sets the animator state, its inputs and the medium before
 * stepping. The tables of forces hold no absolute speeds: the first row measured gives the speed
 * per unit of force, and the later rows are held to that scale.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "content/templates/creature_kit.h"
#include "engine/math/rotation.h"
#include "tests/runner/creatures/species_template.h"
#include "tests/runner/creatures/species_test.h"

namespace creatures_test {
namespace {

// Where a swimmer is for the next fixed step.
enum class Where { Submerged, Surface, SurfaceOverGround, DryGround, Air };

// Adds to SpeciesTest what water needs: the flags for the medium, a step with swim inputs, and a
// split of the velocity along and across an axis.
class WaterSpeciesTest : public SpeciesTest {
 protected:
  // Writes all three flags on each call, so nothing is left over from an earlier medium.
  // SurfaceOverGround sets both IsOnWater and IsOnGround, while Air sets none of them.
  static void Place(Creature& creature, Where where) {
    creature.IsInWater = where == Where::Submerged;
    creature.IsOnWater = where == Where::Surface || where == Where::SurfaceOverGround;
    creature.IsOnGround = where == Where::SurfaceOverGround || where == Where::DryGround;
  }
  // One fixed step of `state` at `time`, with the animator's "Move" and "Pitch", where told.
  void Swim(CreatureSpecies& creature, const std::string& state, float time, int move, float pitch, Where where) {
    // Everything is set before the single step, since that step is what reads it. A test that
    // needs many steps calls Swim again each time, which holds the state at the same time
    // throughout.
    Show(creature, state.c_str(), time);
    creature.anm->SetInt("Move", move);
    creature.anm->SetFloat("Pitch", pitch);
    Place(creature, where);
    runtime.Step();
  }
  // The velocity's share along `axis`, and what is left across it.
  static float Along(const engine::Vector3& velocity, const engine::Vector3& axis) { return glm::dot(velocity, axis); }
  // Takes the share along the axis off the velocity and measures the rest, which is right only for
  // an axis of length 1. For velocity (3, 4, 0) and axis (1, 0, 0) the share is 3 and what is left
  // is (0, 4, 0), so the result is 4.
  static float Across(const engine::Vector3& velocity, const engine::Vector3& axis) {
    return glm::length(velocity - axis * glm::dot(velocity, axis));
  }
};

TEST_F(WaterSpeciesTest, MoveChoosesThePushAlongTheSwimAxisOrTheHeadsSide) {
  // The helicoprion: 20 back along u, 40 on along -u, 20 sideways, 120 for any other value.
  const struct {
    int move;
    int axis;  // 1: u, 2: the head's right axis
    float sign;
    float force;
  } cases[] = {{-1, 1, 1.0f, 20.0f},  {1, 1, -1.0f, 40.0f}, {2, 1, -1.0f, 120.0f},  {3, 1, -1.0f, 120.0f},
               {5, 1, -1.0f, 120.0f}, {10, 2, 1.0f, 20.0f}, {-10, 2, -1.0f, 20.0f}, {0, 1, 0.0f, 0.0f}};
  // Speed per unit of force, taken from the first row and required of the others. If Move -1 with
  // force 20 gave 0.4, the scale would be 0.02 and Move 1 would have to give -0.8. The row for
  // Move 0 must not come first, because the scale is divided by sign times force.
  float perForce = 0.0f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.move);
    Fresh();
    HeliLP& heli = Started(AddHeli({0.0f, 5.0f, 5.0f}, false));
    // Read before the step, because the step may turn the bones that the push was aimed along.
    const engine::Vector3 axis = c.axis == 1 ? heli.Root->up() : heli.Head->right();
    Swim(heli, "Heli|Swim", 0.1f, c.move, 0.5f, Where::Submerged);
    const engine::Vector3 velocity = heli.body->velocity();
    // Catches a push along the wrong bone, or an added pull off the axis, even where the share
    // along the axis happens to be right.
    EXPECT_LT(Across(velocity, axis), 1e-5f);
    if (perForce == 0.0f) perForce = Along(velocity, axis) / (c.sign * c.force);
    EXPECT_NEAR(Along(velocity, axis), c.sign * c.force * perForce, 1e-4f);
    // With a negative scale the rows would still agree with each other while every direction was
    // swapped.
    EXPECT_GT(perForce, 0.0f);
    // Every living swimmer in water levitates and aims its pitch at "Pitch" of a right angle.
    EXPECT_TRUE(heli.IsOnLevitation);
    // Half of 90 degrees is 45, and one step from a level pitch covers the fraction Ang_T of it.
    EXPECT_FLOAT_EQ(heli.pitch, heli.Ang_T * 45.0f);
  }
}

TEST_F(WaterSpeciesTest, EachSpeciesSwimsAlongItsOwnBoneWithItsOwnForcesAndAirDrag) {
  using Add = std::function<CreatureSpecies&(engine::Vector3)>;
  const struct {
    const char* prefix;
    // The lambdas spell out their return type because a deduced one would drop the reference and
    // return a copy of the species.
    Add add;
    // The bone whose up axis the push runs against, which is why the checks below negate the share
    // along it.
    const char* axisBone;
    // The force at Move 1; `fast` is the one at Move 2.
    float forward;
    float fast;
    float airDrag;
  } cases[] = {
      {"Trilo", [](engine::Vector3 at) -> CreatureSpecies& { return AddTrilo(at, false); }, "Neck0", 30.0f, 60.0f,
       1.0f},
      {"Anom", [](engine::Vector3 at) -> CreatureSpecies& { return AddAnom(at, false); }, "Neck0", 30.0f, 60.0f, 1.0f},
      {"Ammo", [](engine::Vector3 at) -> CreatureSpecies& { return AddAmmo(at, false); }, "Root", 25.0f, 50.0f, 0.5f},
      {"Came", [](engine::Vector3 at) -> CreatureSpecies& { return AddCame(at, false); }, "Root", 25.0f, 50.0f, 0.5f},
      {"Heli", [](engine::Vector3 at) -> CreatureSpecies& { return AddHeli(at, false); }, "Root", 40.0f, 120.0f, 0.75f},
      {"Leed", [](engine::Vector3 at) -> CreatureSpecies& { return AddLeed(at, false); }, "Root", 40.0f, 100.0f, 1.0f},
      {"Xena", [](engine::Vector3 at) -> CreatureSpecies& { return AddXena(at, false); }, "Root", 30.0f, 60.0f, 0.5f},
      {"Dunk", [](engine::Vector3 at) -> CreatureSpecies& { return AddDunk(at, false); }, "Root", 30.0f, 60.0f, 0.5f},
      {"Ichthy", [](engine::Vector3 at) -> CreatureSpecies& { return AddIchthy(at, false); }, "Neck0", 50.0f, 120.0f,
       0.5f},
      {"Oncho", [](engine::Vector3 at) -> CreatureSpecies& { return AddOncho(at, false); }, "Neck0", 50.0f, 120.0f,
       0.75f},
      {"Plesio", [](engine::Vector3 at) -> CreatureSpecies& { return AddPlesio(at, false); }, "Neck0", 40.0f, 100.0f,
       1.0f},
      {"Mosa", [](engine::Vector3 at) -> CreatureSpecies& { return AddMosa(at, false); }, "Neck0", 40.0f, 100.0f, 1.0f},
      {"Arche", [](engine::Vector3 at) -> CreatureSpecies& { return AddArche(at, false); }, "Neck0", 40.0f, 100.0f,
       1.0f},
  };
  // One scale serves all the species. Trilo at Move 1 sets it as its speed divided by 30, so Trilo
  // at Move 2 must be twice as fast, and Ammo at Move 1 must reach 25/30 of that first speed.
  float perForce = 0.0f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prefix);
    for (const int move : {1, 2}) {
      Fresh();
      CreatureSpecies& swimmer = Started(c.add({0.0f, 5.0f, 5.0f}));
      // The neck bends down a right angle, so the neck's axis and the root's part ways.
      if (engine::Ref<engine::Transform> neck = content::creature_kit::FindBone(swimmer.sceneObject(), "Neck0")) {
        // With a straight neck the two bones could share an up axis, and a species pushing along
        // the wrong one would still pass.
        neck->SetLocalRotation(engine::FromEuler(90.0f, 0.0f, 0.0f));
      }
      // Taken after the bend, so that a push along the neck is compared with the bent axis.
      const engine::Vector3 axis = content::creature_kit::FindBone(swimmer.sceneObject(), c.axisBone)->up();
      Swim(swimmer, std::string(c.prefix) + "|Swim", 0.1f, move, 0.0f, Where::Submerged);
      const engine::Vector3 velocity = swimmer.body->velocity();
      const float force = move == 1 ? c.forward : c.fast;
      EXPECT_LT(Across(velocity, axis), 1e-5f) << move;
      if (perForce == 0.0f) perForce = -Along(velocity, axis) / force;
      EXPECT_NEAR(-Along(velocity, axis), force * perForce, 1e-4f) << move;
    }
    // In the air it stops, falls and takes its air drag.
    Fresh();
    CreatureSpecies& falling = Started(c.add({0.0f, 5.0f, 5.0f}));
    // Move 1 still asks for a swim, so the fall shows that the medium decides here and not the
    // animator's value.
    Swim(falling, std::string(c.prefix) + "|Swim", 0.1f, 1, 0.0f, Where::Air);
    EXPECT_FLOAT_EQ(falling.body->drag(), c.airDrag);
    EXPECT_TRUE(falling.OnJump);
    EXPECT_LT(falling.body->velocity().y, 0.0f);
  }
}

TEST_F(WaterSpeciesTest, ADeadSwimmerIsPulledOnlyAtTheSurface) {
  for (const Where where : {Where::Submerged, Where::Surface}) {
    SCOPED_TRACE(where == Where::Surface ? "surface" : "submerged");
    Fresh();
    HeliLP& heli = Started(AddHeli({0.0f, 5.0f, 5.0f}, false));
    heli.Health = 0.0f;
    // A pitch away from level shows any change: Swim asks for Pitch 1, which would draw a living
    // swimmer toward 90 degrees.
    heli.pitch = 10.0f;
    // A swimming state, so that nothing but the medium could touch the pitch.
    Swim(heli, "Heli|Swim", 0.1f, 1, 1.0f, where);
    const engine::Vector3 velocity = heli.body->velocity();
    EXPECT_FLOAT_EQ(heli.pitch, 10.0f);
    EXPECT_FALSE(heli.IsOnLevitation);
    // Move 1 gives a dead swimmer no push, so whatever motion there is has to be vertical.
    EXPECT_FLOAT_EQ(glm::length(engine::Vector3(velocity.x, 0.0f, velocity.z)), 0.0f);
    if (where == Where::Surface) {
      EXPECT_LT(velocity.y, 0.0f);
    } else {
      EXPECT_FLOAT_EQ(velocity.y, 0.0f);
    }
  }
}

TEST_F(WaterSpeciesTest, TheSwimSoundPaddlesOnlyAboveTheWaterYetAlwaysTakesItsFrame) {
  const struct {
    Where where;
    // Clip names expected on source[1]. Where the surface lies over ground, the splash is played
    // in place of the flush.
    std::vector<std::string> played;
  } cases[] = {{Where::Submerged, {}},
               {Where::Surface, {"Waterflush"}},
               {Where::SurfaceOverGround, {"Smallsplash"}},
               {Where::DryGround, {"Slip"}},
               {Where::Air, {}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.where));
    Fresh();
    HeliLP& heli = Started(AddHeli({0.0f, 5.0f, 5.0f}, false));
    // Frame 3 of the swim.
    Swim(heli, "Heli|Swim", 0.2f, 0, 0.0f, c.where);
    EXPECT_EQ(heli.currframe, 3.0f);
    EXPECT_EQ(Played(*heli.source[1]), c.played);
    // The frame is taken in the silent cases too, Submerged and Air, so it counts as used whether
    // or not a clip was played.
    EXPECT_EQ(heli.lastframe, 3.0f);
    // So nothing else sounds at that frame.
    heli.PlaySound("Bite", 3);
    EXPECT_TRUE(Played(*heli.source[0]).empty());
  }
}

TEST_F(WaterSpeciesTest, TheAmmoniteHidingInWaterNeitherSwimsNorTurns) {
  const engine::Quaternion turned = engine::FromEuler(0.0f, 90.0f, 0.0f);
  for (const char* state : {"Ammo|ToHide", "Ammo|Swim"}) {
    SCOPED_TRACE(state);
    Fresh();
    AmmoLP& ammo = Started(AddAmmo({0.0f, 5.0f, 5.0f}, false));
    // Starts true so that the last check can see the step clear it.
    ammo.anm->SetBool("OnGround", true);
    // A heading a quarter turn away, so that a step which turns at all leaves an angle above 0.
    ammo.normAng = turned;
    const bool hiding = std::string(state) == "Ammo|ToHide";
    Swim(ammo, state, 0.1f, 1, 0.5f, Where::Submerged);
    // One set of checks serves both states: hiding must leave speed, angle and pitch at 0, and
    // swimming must change all three.
    EXPECT_EQ(glm::length(ammo.body->velocity()) > 0.0f, !hiding);
    EXPECT_EQ(engine::Angle(ammo.transform().rotation(), engine::Identity()) > 0.0f, !hiding);
    EXPECT_EQ(ammo.pitch != 0.0f, !hiding);
    EXPECT_EQ(ammo.OnReset, hiding);
    // Hiding or not, in water it is off the ground.
    EXPECT_FALSE(ammo.anm->GetBool("OnGround"));
  }
}

TEST_F(WaterSpeciesTest, AReversedAmmoniteSwimsTheOtherWayAndTurnsItsRootAboutTheVertical) {
  AmmoLP& ammo = Started(AddAmmo({0.0f, 5.0f, 5.0f}, false));
  ammo.OnInvert = true;
  // Kept from before the first step, both to judge the push and as the starting direction for the
  // half turn.
  const engine::Vector3 axis = ammo.Root->up();
  Swim(ammo, "Ammo|Swim", 0.1f, 1, 0.5f, Where::Submerged);
  // Along u, not -u, and the pitch aims the other way.
  EXPECT_GT(Along(ammo.body->velocity(), axis), 0.0f);
  EXPECT_FLOAT_EQ(ammo.pitch, -ammo.Ang_T * 45.0f);
  EXPECT_FLOAT_EQ(ammo.reverse, 180.0f * ammo.Ang_T);
  // Each step closes a fraction of what is left, so the angle nears 180 without having to reach
  // it, hence the many steps and the tolerance. Pitch 0 lets the tilt from the first step fade, so
  // the axis can end level.
  for (int i = 0; i < 400; ++i) Swim(ammo, "Ammo|Swim", 0.1f, 0, 0.0f, Where::Submerged);
  EXPECT_NEAR(ammo.reverse, 180.0f, 0.01f);
  // Its swim axis, which pointed back to the shell, now points ahead.
  EXPECT_LT(glm::distance(axis, engine::Vector3(0.0f, 0.0f, -1.0f)), 1e-3f);
  EXPECT_LT(glm::distance(ammo.Root->up(), engine::Vector3(0.0f, 0.0f, 1.0f)), 1e-3f);
  // The turn is about the vertical through the creature, which the root sits on.
  const engine::Vector3 offset = ammo.Root->position() - ammo.transform().position();
  // The height is left out, since only a shift sideways would show a turn about some other line.
  EXPECT_LT(glm::length(engine::Vector3(offset.x, 0.0f, offset.z)), 1e-4f);
}

TEST_F(WaterSpeciesTest, OnlyTheCamerocerasEndsItsReversalAsItRisesAgain) {
  const struct {
    const char* prefix;
    std::function<CreatureSpecies&()> add;
    bool stillInverted;
  } cases[] = {
      {"Ammo",
       []() -> CreatureSpecies& {
         return AddAmmo({0.0f, 5.0f, 5.0f}, false);
       },
       true},
      {"Came",
       []() -> CreatureSpecies& {
         return AddCame({0.0f, 5.0f, 5.0f}, false);
       },
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prefix);
    Fresh();
    CreatureSpecies& shell = Started(c.add());
    // Both flags are set by hand, as for a shell that died while reversed; the step in its "Die-"
    // state then clears IsDead for both species.
    shell.OnInvert = shell.IsDead = true;
    Swim(shell, std::string(c.prefix) + "|Die-", 0.1f, 0, 0.0f, Where::Submerged);
    EXPECT_FALSE(shell.IsDead);
    EXPECT_EQ(shell.OnInvert, c.stillInverted);
  }
}

TEST_F(WaterSpeciesTest, TheTrilobitesImpulseBurstsForwardOnlyEarlyInWater) {
  const struct {
    float time;
    Where where;
    bool bursts;
  } cases[] = {{0.2f, Where::Submerged, true}, {0.6f, Where::Submerged, false}, {0.2f, Where::DryGround, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    Fresh();
    TriloLP& trilo = Started(AddTrilo({0.0f, 5.0f, 5.0f}, false));
    // Move is 0, so forward motion can come only from the impulse state itself.
    Swim(trilo, "Trilo|SwimInpulse", c.time, 0, 0.0f, c.where);
    EXPECT_EQ(ForwardSign(trilo), c.bursts ? 1 : 0);
  }
}

TEST_F(WaterSpeciesTest, DyingSwimmersCryOnceAndMarkThemselvesDead) {
  PlesioLP& plesio = Started(AddPlesio({0.0f, 5.0f, 5.0f}, false));
  int deaths = 0;
  // The count has to stay 0: the step marks the creature dead and plays its cry without raising
  // onDeath.
  plesio.onDeath.AddListener([&deaths] { ++deaths; });
  // Frame 2 of the death.
  Swim(plesio, "Plesio|Die", 0.14f, 0, 0.0f, Where::Submerged);
  EXPECT_TRUE(plesio.IsDead);
  EXPECT_TRUE(plesio.OnReset);
  const std::vector<std::string> cry = Played(*plesio.source[0]);
  // Stops the test here if there is no cry, because the next line reads the first entry.
  ASSERT_EQ(cry.size(), 1u);
  EXPECT_TRUE(cry[0].starts_with("Plesio")) << cry[0];
  EXPECT_EQ(deaths, 0);
}

TEST_F(WaterSpeciesTest, ThePlesiosaurHeavesOnDryGroundBetweenRests) {
  const struct {
    float time;
    // The expected ForwardSign: 1 for the heave in the middle of the state, 0 for the rests before
    // and after it. Move stays 0 in all three, so the time in the state alone decides.
    int motion;
  } cases[] = {{0.3f, 0}, {0.6f, 1}, {0.95f, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.time);
    Fresh();
    PlesioLP& plesio = Started(AddPlesio({0.0f, 5.0f, 5.0f}, false));
    Swim(plesio, "Plesio|OnGround", c.time, 0, 0.0f, Where::DryGround);
    EXPECT_EQ(ForwardSign(plesio), c.motion);
    EXPECT_TRUE(plesio.anm->GetBool("OnGround"));
  }
}

}  // namespace
}  // namespace creatures_test
