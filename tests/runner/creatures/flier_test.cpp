/*
 * Checks the flight of four species that share AirSpecies: push, climb, attitude, sounds,
 * take-off, falling and dying. Most tests take a flier whose animator is kept from changing state,
 * show it one state at a chosen time, set "Pitch" and "Move", step once and compare velocity or
 * attitude with hand-worked values. The last test keeps the template's transitions, because they
 * are what it checks. Tables call Fresh before each case, so a flier from an earlier case is not
 * to be used again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/templates/creature_kit.h"
#include "content/templates/creature_templates.h"
#include "engine/anim/animator_controller.h"
#include "engine/math/rotation.h"
#include "engine/math/scalar_math.h"
#include "runner/creatures/dimo_lp.h"
#include "runner/creatures/mega_lp.h"
#include "runner/creatures/ptera_lp.h"
#include "runner/creatures/quet_lp.h"
#include "runner/creatures/species_air.h"
#include "tests/runner/creatures/species_template.h"
#include "tests/runner/creatures/species_test.h"

namespace creatures_test {
namespace {

// High above the dry ground: a flier there is airborne.
constexpr engine::Vector3 kAloft{0.0f, 20.0f, 5.0f};
constexpr engine::Vector3 kOnGround{0.0f, 0.0f, 5.0f};
// The fixed step in seconds, by which an acceleration becomes the velocity after one step from
// rest.
constexpr float kStep = 0.02f;
// Ang_T at its default: the share of the way a flight's attitude moves each step.
constexpr float kTurnRate = 0.025f;

enum class Kind { Quet, Ptera, Dimo, Mega };

// Animator states are named with this prefix, a bar and the state, as in "Quet|Flight".
const char* Prefix(Kind kind) {
  switch (kind) {
    case Kind::Quet:
      return "Quet";
    case Kind::Ptera:
      return "Ptera";
    case Kind::Dimo:
      return "Dimo";
    case Kind::Mega:
      return "Mega";
  }
  // Reached only by a value outside the enum; every listed kind returns above.
  return "";
}

class FlierTest : public SpeciesTest {
 protected:
  // A player-driven flier of that kind from its template, its animator flying by its parameters.
  AirSpecies& Roaming(Kind kind, engine::Vector3 at) {
    // Mega leaves the switch and is built after it, so the function returns a flier on every path.
    switch (kind) {
      case Kind::Quet:
        return AddSpecies<QuetLP>(&content::BuildQuetTemplate, "Quet", at, false);
      case Kind::Ptera:
        return AddSpecies<PteraLP>(&content::BuildPteraTemplate, "Ptera", at, false);
      case Kind::Dimo:
        return AddSpecies<DimoLP>(&content::BuildDimoTemplate, "Dimo", at, false);
      case Kind::Mega:
        break;
    }
    return AddSpecies<MegaLP>(&content::BuildMegaTemplate, "Mega", at, false);
  }
  // A started one whose animator stays in the state it is shown.
  AirSpecies& Flier(Kind kind, engine::Vector3 at = kAloft) {
    AirSpecies& flier = Roaming(kind, at);
    // Works on a copy, so the controller built by the template keeps its transitions. Without
    // clearing the any-state ones, the "Move" and "Pitch" a test sets could switch the animator
    // out of the state being tested. The copy has to be in place before Started runs the first
    // step.
    auto still = std::make_shared<engine::AnimatorController>(*flier.anm->runtimeAnimatorController());
    still->layers.at(0).anyStateTransitions.clear();
    flier.anm->SetController(still);
    return Started(flier);
  }
  static engine::Ref<engine::Transform> Bone(const AirSpecies& flier, const std::string& name) {
    return content::creature_kit::FindBone(flier.sceneObject(), name);
  }
  // Shows the kind's `state` with the animator's "Pitch" and "Move".
  static void Fly(AirSpecies& flier, Kind kind, const std::string& state, float lift, int move, float time = 0.3f) {
    // Only shows the state and sets the parameters; the forces appear with the caller's next step.
    Show(flier, (std::string(Prefix(kind)) + "|" + state).c_str(), time);
    flier.anm->SetFloat("Pitch", lift);
    flier.anm->SetInt("Move", move);
  }
  // The velocity one step of an acceleration of `force` gives a flier at rest (drag 1).
  static float FlightSpeed(float force) { return force / 4.0f * 0.665f * kStep; }
  static engine::Vector3 Velocity(const AirSpecies& flier) { return flier.body->velocity(); }
};

TEST_F(FlierTest, AGlidePushesAndAimsItsPitchByTheAnimatorsPitch) {
  // The push grows with the size of "Pitch", whatever its sign: 200 + 100 × 0.75 = 275 for the
  // first two kinds, 100 + 50 × 0.5 = 125 for Dimo. The aim is 90 × "Pitch" held between -67.5 and
  // 90, so -0.75 and -1 share one aim, and 1.5 stops at 90 instead of 135.
  const struct {
    Kind kind;
    const char* state;
    float lift;
    float force;
    float aim;
  } cases[] = {
      {Kind::Quet, "Flight", -1.0f, 300.0f, -67.5f}, {Kind::Quet, "Flight", 0.5f, 250.0f, 45.0f},
      {Kind::Quet, "Flight", 1.5f, 350.0f, 90.0f},   {Kind::Quet, "Flight", -0.75f, 275.0f, -67.5f},
      {Kind::Ptera, "Glide", 0.5f, 250.0f, 45.0f},   {Kind::Dimo, "Flight", -1.0f, 150.0f, -67.5f},
      {Kind::Dimo, "Glide", 0.5f, 125.0f, 45.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(Prefix(c.kind)) + " at Pitch " + std::to_string(c.lift));
    Fresh();
    AirSpecies& flier = Flier(c.kind);
    Fly(flier, c.kind, c.state, c.lift, 1);
    runtime.Step();
    EXPECT_TRUE(flier.IsOnLevitation);
    // The attitude starts level and covers only a share of the way in one step: 0.025 × 45 = 1.125
    // for a "Pitch" of 0.5.
    EXPECT_NEAR(flier.pitch, kTurnRate * c.aim, 1e-4f);
    // For a force of 300 this is 75 × 0.665 × 0.02 = 0.9975. The length is compared because the
    // push follows the tilted body.
    EXPECT_NEAR(glm::length(Velocity(flier)), FlightSpeed(c.force), 1e-3f);
    EXPECT_EQ(ForwardSign(flier), 1);
  }
  EXPECT_FLOAT_EQ(AirSpecies::PitchAim(-1.0f), -67.5f);
  EXPECT_FLOAT_EQ(AirSpecies::PitchAim(0.5f), 45.0f);
}

TEST_F(FlierTest, HoveringPushesUpByThePitchAndAlongTheBodyOnlyForListedMoves) {
  // "Move" picks the sideways or forward push: 1 and 2 go forward, -1 back, -10 right and 10 left,
  // while 5 adds nothing to the lift. At the same "Pitch" the Mega rises with half the force of
  // the others.
  const struct {
    Kind kind;
    const char* state;
    int move;
    float lift;  // the upward force at "Pitch" -0.5
    int forward;
    int right;
  } cases[] = {
      {Kind::Quet, "Statio", 5, 50.0f, 0, 0},   {Kind::Quet, "Statio", 1, 50.0f, 1, 0},
      {Kind::Quet, "Statio", -1, 50.0f, -1, 0}, {Kind::Quet, "Statio", -10, 50.0f, 0, 1},
      {Kind::Dimo, "Statio", 5, 50.0f, 0, 0},   {Kind::Mega, "Flight", 5, 25.0f, 0, 0},
      {Kind::Mega, "Flight", 10, 25.0f, 0, -1}, {Kind::Mega, "Flight", 2, 25.0f, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(Prefix(c.kind)) + " with Move " + std::to_string(c.move));
    Fresh();
    AirSpecies& flier = Flier(c.kind);
    Fly(flier, c.kind, c.state, -0.5f, c.move);
    runtime.Step();
    const engine::Vector3 velocity = Velocity(flier);
    EXPECT_TRUE(flier.IsOnLevitation);
    EXPECT_NEAR(velocity.y, FlightSpeed(c.lift), 1e-3f);
    EXPECT_EQ(ForwardSign(flier), c.forward);
    const float right = glm::dot(velocity, flier.transform().right());
    // Reduces the sideways speed to a sign; anything within 1e-6 counts as rounding and therefore
    // as no push.
    EXPECT_EQ(right > 1e-6f ? 1 : right < -1e-6f ? -1 : 0, c.right);
  }
}

TEST_F(FlierTest, TheMeganeuraBanksTowardTheSideItSidlesTo) {
  // A sideways move aims the roll at 45 degrees to that side; after one step the roll is 0.025 ×
  // 45 = 1.125. Moving back with -1 keeps it level.
  const struct {
    int move;
    float bank;
    int right;
  } cases[] = {{-10, 45.0f, 1}, {10, -45.0f, -1}, {-1, 0.0f, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.move);
    Fresh();
    AirSpecies& mega = Flier(Kind::Mega);
    Fly(mega, Kind::Mega, "FlyIdleA", 0.0f, c.move);
    // Starts tilted to show that the pitch eases back to level while "Pitch" is zero: 10 × 0.975 =
    // 9.75.
    mega.pitch = 10.0f;
    runtime.Step();
    EXPECT_NEAR(mega.roll, kTurnRate * c.bank, 1e-3f);
    EXPECT_NEAR(mega.pitch, 10.0f * (1.0f - kTurnRate), 1e-3f);
    const float right = glm::dot(Velocity(mega), mega.transform().right());
    EXPECT_EQ(right > 1e-6f ? 1 : right < -1e-6f ? -1 : 0, c.right);
  }
}

TEST_F(FlierTest, TheWindPlaysOnWhileLevitatingFollowingTheSpeedAndPausesWithout) {
  AirSpecies& quet = Flier(Kind::Quet);
  engine::AudioSource& wind = *quet.source[2];
  Fly(quet, Kind::Quet, "Flight", 0.0f, 1);
  // Ten steps let the flier gather speed, so that the volume compared below is above zero.
  runtime.StepFrames(10);
  ASSERT_TRUE(wind.isPlaying());
  EXPECT_EQ(wind.clip->name, "Wind");
  // Not started again: a position set aside carries on.
  wind.SetTime(0.5f);
  // Read before the step, because the wind follows the speed the body has when the step begins,
  // not the one it ends with.
  const float speed = glm::length(Velocity(quet));
  runtime.Step();
  EXPECT_GE(wind.time(), 0.5f);
  // A fortieth of the speed sets both volume and pitch: 2 units per second would give 0.05 for
  // each.
  EXPECT_NEAR(wind.volume, speed / 40.0f, 1e-4f);
  EXPECT_FLOAT_EQ(wind.pitch, wind.volume);
  EXPECT_GT(wind.volume, 0.0f);

  // A standing state ends the levitation, and with it the wind.
  quet.anm->Play("Quet|IdleA", 0, 0.0f);
  runtime.Step();
  EXPECT_FALSE(wind.isPlaying());

  // A flier without a wind clip leaves its third source silent.
  Fresh();
  AirSpecies& dimo = Flier(Kind::Dimo);
  Fly(dimo, Kind::Dimo, "Flight", 0.0f, 1);
  runtime.StepFrames(5);
  EXPECT_FALSE(dimo.source[2]->isPlaying());
}

TEST_F(FlierTest, AFallCriesOnEveryStepOfItsClipsFirstShare) {
  // The cry is not tied to a single animation frame, so each step inside the clip's first share
  // adds another shot. The start time therefore decides the count, and the Mega has the shorter
  // share and the quieter cry.
  const struct {
    Kind kind;
    float from;
    const char* cry;
    float volume;
    std::size_t cries;
  } cases[] = {
      {Kind::Quet, 0.01f, "Quet2", 1.0f, 5},
      {Kind::Ptera, 0.01f, "Ptera2", 1.0f, 5},
      {Kind::Dimo, 0.01f, "Dimo2", 1.0f, 5},
      {Kind::Mega, 0.005f, "Ammo3", 0.5f, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Prefix(c.kind));
    Fresh();
    AirSpecies& flier = Flier(c.kind);
    Show(flier, (std::string(Prefix(c.kind)) + "|Fall").c_str(), c.from);
    // Ten steps outlast the share, so counts of 5 and 3 show that the cries stop.
    runtime.StepFrames(10);
    EXPECT_TRUE(flier.IsOnLevitation);
    EXPECT_TRUE(flier.OnReset);
    const auto shots = flier.source[0]->playback().oneShots();
    ASSERT_EQ(shots.size(), c.cries);
    for (const engine::OneShot& shot : shots) {
      EXPECT_EQ(shot.clip->name, c.cry);
      EXPECT_FLOAT_EQ(shot.volumeScale, c.volume);
    }
  }
}

TEST_F(FlierTest, AliveAFlierHoldsItselfUpDeadItFallsWithItsOwnGravity) {
  // The gravity column is a factor on the pull of a dead flier. One step gives -200 × 0.02 = -4
  // for Quet, -2 for Dimo and -1.6 for Mega.
  const struct {
    Kind kind;
    float gravity;
  } cases[] = {{Kind::Quet, 1.0f}, {Kind::Dimo, 0.5f}, {Kind::Mega, 0.4f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(Prefix(c.kind));
    Fresh();
    AirSpecies& alive = Flier(c.kind);
    runtime.StepFrames(5);
    // No height is gained or lost although the body is far from the ground and nothing is steering
    // it.
    EXPECT_NEAR(Velocity(alive).y, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(alive.body->drag(), 1.0f);
    EXPECT_FALSE(alive.anm->GetBool("OnGround"));

    Fresh();
    AirSpecies& dead = Flier(c.kind);
    dead.Health = 0.0f;
    runtime.Step();
    EXPECT_FLOAT_EQ(dead.body->drag(), 4.0f);
    // -50 × drag 4 × the species' gravity, for one step from rest.
    EXPECT_NEAR(Velocity(dead).y, -200.0f * c.gravity * kStep, 1e-3f);
  }
  // On the ground it says so, and its attitude settles a tenth of the way each step.
  Fresh();
  AirSpecies& standing = Flier(Kind::Quet, kOnGround);
  runtime.Step();
  // Set after a first step that lets the flier find the ground. A tenth of 10 goes in the next
  // step, leaving 9, while the slower rate used in flight would leave 9.75.
  standing.pitch = 10.0f;
  runtime.Step();
  EXPECT_TRUE(standing.anm->GetBool("OnGround"));
  EXPECT_NEAR(standing.pitch, 9.0f, 1e-4f);
}

TEST_F(FlierTest, ATakeOffLiftsPastItsShareOfTheClip) {
  // Each time lies clearly before or after the point where the lift sets in. The Mega at 0.5 shows
  // that the two effects are separate: it already levitates and counts as jumping, but gets no
  // upward push yet.
  const struct {
    Kind kind;
    float time;
    bool lifts;
    bool levitates;
  } cases[] = {
      {Kind::Quet, 0.3f, false, false}, {Kind::Quet, 0.7f, true, true},  {Kind::Dimo, 0.55f, true, true},
      {Kind::Mega, 0.5f, false, true},  {Kind::Mega, 0.65f, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(Prefix(c.kind)) + " at " + std::to_string(c.time));
    Fresh();
    AirSpecies& flier = Flier(c.kind);
    Fly(flier, c.kind, "Takeoff", 0.0f, 0, c.time);
    runtime.Step();
    // The lift is a force of 50, so one step from rest gives 12.5 × 0.665 × 0.02 = 0.16625.
    EXPECT_NEAR(Velocity(flier).y, c.lifts ? FlightSpeed(50.0f) : 0.0f, 1e-3f);
    EXPECT_EQ(flier.IsOnLevitation, c.levitates);
    EXPECT_EQ(flier.OnJump, c.levitates);
  }
}

TEST_F(FlierTest, OnlyTheQuetzalcoatlusSecondDeathStopsTheBody) {
  for (const Kind kind : {Kind::Quet, Kind::Ptera, Kind::Dimo, Kind::Mega}) {
    SCOPED_TRACE(Prefix(kind));
    Fresh();
    AirSpecies& flier = Flier(kind);
    Show(flier, (std::string(Prefix(kind)) + "|Die2").c_str(), 0.5f);
    // Given after the state is shown and just before the step, so any loss of speed comes from
    // that one step.
    flier.body->SetVelocity(engine::Vector3(3.0f, 0.0f, 0.0f));
    runtime.Step();
    // Both Quet and Ptera stop the body in this state; Dimo and Mega keep moving. OnReset is set
    // for all four.
    const bool halts = kind == Kind::Quet || kind == Kind::Ptera;
    EXPECT_EQ(glm::length(Velocity(flier)) < 1e-5f, halts);
    EXPECT_TRUE(flier.OnReset);
  }
}

TEST_F(FlierTest, WingBeatsAndWhirsSplashInWater) {
  const struct {
    Kind kind;
    const char* sound;
    bool inWater;
    const char* clip;
    float low, high;
  } cases[] = {
      {Kind::Quet, "Sniff", false, "Sniff2", 0.1f, 0.2f},    {Kind::Quet, "Sniff", true, "Waterflush", 0.25f, 0.5f},
      {Kind::Dimo, "Sniff", false, "Sniff2", 0.1f, 0.2f},    {Kind::Mega, "Fly", false, "Bite", 0.1f, 0.25f},
      {Kind::Mega, "Fly", true, "Smallsplash", 0.1f, 0.25f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(Prefix(c.kind)) + (c.inWater ? " in water" : " dry"));
    Fresh();
    AirSpecies& flier = Flier(c.kind);
    flier.IsInWater = c.inWater;
    // The counter stands on the frame passed to PlaySound and lastframe is -1, its value after a
    // restart, so the sound is due. Calling it directly, without a step, keeps these values and
    // the water flag as set here.
    flier.currframe = 5.0f;
    flier.lastframe = -1.0f;
    flier.PlaySound(c.sound, 5);
    // These sounds go to the second source, while the cries of a fall go to the first. The volume
    // is checked as a range, not as one value.
    const auto shots = flier.source[1]->playback().oneShots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].clip->name, c.clip);
    EXPECT_GE(shots[0].volumeScale, c.low);
    EXPECT_LE(shots[0].volumeScale, c.high);
  }
}

TEST_F(FlierTest, TheAttitudeTurnsTheRootWingsAndHipsOnThePose) {
  using Angles = std::function<engine::Vector3(const Creature&)>;
  // The angles are functions because pitch and roll drift during the steps; they are worked out
  // from the values the flier ends with. At pitch 20 and roll -12, the Quet's right wing would
  // turn by (-6, 0, -20).
  const struct {
    Kind kind;
    const char* bone;
    Angles angles;
  } cases[] = {
      {Kind::Quet, "Root", [](const Creature& c) { return engine::Vector3(c.roll, c.pitch, 0.0f); }},
      {Kind::Quet, "Right_Wing0",
       [](const Creature& c) { return engine::Vector3(c.roll * 0.5f, 0.0f, -engine::Clamp(c.pitch, 0.0f, 35.0f)); }},
      {Kind::Quet, "Left_Hand",
       [](const Creature& c) {
         // The sign of the roll drops out: a roll of -12 with a pitch of 20 gives 12 + 20 = 32.
         return engine::Vector3(0.0f, 0.0f, std::abs(c.roll) + engine::Clamp(c.pitch, 0.0f, 90.0f));
       }},
      {Kind::Dimo, "Right_Wing0",
       [](const Creature& c) {
         // Only a negative roll passes the middle clamp: -12 stays -12, while 12 would become 0.
         // This is why the test rolls to the negative side.
         return engine::Vector3(c.roll * 0.5f, engine::Clamp(c.roll, -35.0f, 0.0f),
                                -engine::Clamp(c.pitch, 0.0f, 35.0f));
       }},
      {Kind::Mega, "Root", [](const Creature& c) { return engine::Vector3(-c.pitch, c.roll, 0.0f); }},
      {Kind::Mega, "Left_Front_Hip", [](const Creature& c) { return engine::Vector3(0.0f, c.roll, 0.0f); }},
      {Kind::Mega, "Left_Back_Hip", [](const Creature& c) { return engine::Vector3(c.roll, 0.0f, 0.0f); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(Prefix(c.kind)) + " " + c.bone);
    Fresh();
    AirSpecies& flier = Flier(c.kind);
    const engine::Ref<engine::Transform> bone = Bone(flier, c.bone);
    ASSERT_TRUE(bone);
    // Read while the attitude is still level, so it holds the pose alone. The turn is multiplied
    // on the right, which applies it in the bone's own axes.
    const engine::Quaternion rest = bone->localRotation();
    flier.pitch = 20.0f;
    flier.roll = -12.0f;
    runtime.StepFrames(3);
    EXPECT_LT(engine::Angle(bone->localRotation(), rest * engine::FromEuler(c.angles(flier))), 0.01f);
  }
  // The insect's head ends at its jaw, one bone below the head.
  Fresh();
  AirSpecies& mega = Flier(Kind::Mega);
  runtime.Step();
  EXPECT_NEAR(glm::distance(mega.HeadPos, Bone(mega, "Jaw")->position()), 0.0f, 1e-3f);
}

TEST_F(FlierTest, AFlightClimbsAtANegativePitchAndSinksAtAPositiveOne) {
  const struct {
    Kind kind;
    const char* state;
    int move;
  } cases[] = {{Kind::Quet, "Flight", 1}, {Kind::Dimo, "Glide", 1}, {Kind::Mega, "Flight", 2}};
  for (const auto& c : cases) {
    for (const float lift : {-1.0f, 0.5f}) {
      SCOPED_TRACE(std::string(Prefix(c.kind)) + " at Pitch " + std::to_string(lift));
      Fresh();
      AirSpecies& flier = Flier(c.kind);
      Fly(flier, c.kind, c.state, lift, c.move);
      // One step shows the push but hardly any tilt. After 60 steps, an attitude that moves 0.025
      // of the way each time has covered about 78 % of it, enough for the vertical direction to be
      // settled.
      runtime.StepFrames(60);
      EXPECT_EQ(ForwardSign(flier), 1);
      // Compares two truths: a "Pitch" of -1 must give a rising body and 0.5 one that does not
      // rise.
      EXPECT_EQ(Velocity(flier).y > 0.0f, lift < 0.0f);
    }
  }
}

TEST_F(FlierTest, ATemplatesAnimatorTakesOffFliesHoversAndLandsByTheParameters) {
  // The same parameters lead to different states on the ground and in the air: with "Move" 1 and a
  // level "Pitch" the Quet walks on the ground and flies aloft.
  const struct {
    Kind kind;
    engine::Vector3 at;
    int move;
    float lift;
    const char* state;
  } cases[] = {
      {Kind::Quet, kOnGround, 2, -0.75f, "Quet|Takeoff"}, {Kind::Quet, kOnGround, 1, 0.0f, "Quet|Walk"},
      {Kind::Quet, kAloft, 1, 0.0f, "Quet|Flight"},       {Kind::Quet, kAloft, 0, 0.25f, "Quet|Statio"},
      {Kind::Mega, kAloft, 0, 0.0f, "Mega|FlyIdleA"},     {Kind::Mega, kAloft, -10, 0.0f, "Mega|Flight"},
      {Kind::Dimo, kAloft, 1, 0.0f, "Dimo|Flight"},       {Kind::Ptera, kOnGround, 0, 0.0f, "Ptera|IdleA"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    Fresh();
    // Uses Roaming directly, since Flier would strip the transitions. The start step comes before
    // the parameters are set, so the flier has already met its surroundings.
    AirSpecies& flier = Started(Roaming(c.kind, c.at));
    flier.anm->SetInt("Move", c.move);
    flier.anm->SetFloat("Pitch", c.lift);
    runtime.StepFrames(2);
    // The bar and prefix belong to the state's own name, so the whole string is hashed for the
    // comparison.
    EXPECT_EQ(flier.AnimatorStateInfo.shortNameHash, engine::Animator::StringToHash(c.state));
  }
}

}  // namespace
}  // namespace creatures_test
