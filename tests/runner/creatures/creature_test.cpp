/*
 * Drives the creature base through a minimal species in a runtime stepped by hand, and checks what
 * start-up sets and what the per-step status update does to needs, health, culling, animation
 * frames and corpses. The usual path is camera and manager first, then a creature, then one step
 * that starts it; a test next sets public fields directly, steps again and reads them back. Fields
 * meant for start-up must be set before the first step, and values that a tick changes are set
 * after it. One frame is one fixed step of 0.02 s, so step counts translate directly into time.
 */
#include "runner/creatures/creature.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/find.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "game/managers/player_manager.h"
#include "game/player_info.h"
#include "runner/creatures/manager.h"
#include "tests/runner/creatures/creature_scene.h"

namespace creatures_test {
namespace {

using Size = Creature::CreatureSize;

class CreatureStartTest : public CreatureTest {};

TEST_F(CreatureStartTest, AnAutonomousCreatureTakesItsAnchorScaleAndSpecies) {
  Manager& manager = AddManager();
  // The second generator has the same seed, so its first draw predicts the creature's. This holds
  // only while nothing else draws from engine::Random between the seeding and the start.
  engine::Random::Seed(7);
  engine::RandomSource same(7);
  const int phase = same.Range(0, 100);
  TestSpecies& creature = AddCreature("Tyrannosaurus", {0.0f, 0.0f, 5.0f}, 0.5f);
  // Must be set before the first step, since the body's mass is worked out at start: 40 × scale
  // 0.5 = 20.
  creature.BaseMass = 40.0f;
  // A frame without fixed steps shows the start alone.
  engine::Time::SetFixedDeltaTime(0.0f);
  runtime.Step();
  EXPECT_FLOAT_EQ(creature.loop, static_cast<float>(phase));
  engine::Time::SetFixedDeltaTime(0.02f);
  // With the fixed step back, one status update runs and finds loop already beyond loopTick.
  runtime.Step();

  EXPECT_EQ(creature.main, engine::Ref<Manager>(manager));
  EXPECT_EQ(creature.anchor().get(), creature.transform().parent().get());
  EXPECT_EQ(creature.anchor()->sceneObject().name(), "Tyrannosaurus Anchor");
  EXPECT_FLOAT_EQ(creature.size, 0.5f);
  EXPECT_FLOAT_EQ(creature.body->mass(), 20.0f);
  // The withers point sits 2 units up in the model, so at scale 0.5 it is 1 unit above the
  // creature's origin.
  EXPECT_FLOAT_EQ(creature.withersSize, 1.0f);
  // The renderer's box of 2 × 4 × 6 at half scale.
  EXPECT_FLOAT_EQ(creature.boxscale.x, 0.5f);
  // Half extents, not full sizes: 6 × 0.5 is a length of 3, and half of that is 1.5.
  EXPECT_FLOAT_EQ(creature.boxscale.z, 1.5f);
  // The two distances fit 50 + 250 × 0.5 = 175 for the voice and 50 + 100 × 0.5 = 100 for the
  // effects.
  EXPECT_FLOAT_EQ(creature.source[0]->maxDistance, 175.0f);
  EXPECT_FLOAT_EQ(creature.source[1]->maxDistance, 100.0f);
  EXPECT_EQ(creature.species, "Rex");
  // The phase drawn at start is above loopTick, so the first tick came at once and reset it.
  ASSERT_GT(phase, 0);
  // The tick sets loop back to zero and takes 0.1 from the starting health of 100.
  EXPECT_FLOAT_EQ(creature.loop, 0.0f);
  EXPECT_FLOAT_EQ(creature.Health, 99.9f);
}

TEST_F(CreatureStartTest, HearingDistancesStopGrowingAtScaleOne) {
  AddManager();
  TestSpecies& creature = AddCreature("Big", {0.0f, 0.0f, 5.0f}, 3.0f);
  runtime.Step();
  // Growing in step with the scale would give 800 and 350 here. The distances stop at their values
  // for scale one, while the withers height keeps following the scale: 2 × 3 = 6.
  EXPECT_FLOAT_EQ(creature.source[0]->maxDistance, 300.0f);
  EXPECT_FLOAT_EQ(creature.source[1]->maxDistance, 150.0f);
  EXPECT_FLOAT_EQ(creature.withersSize, 6.0f);
}

TEST_F(CreatureStartTest, SkinsGoToTheFirstAndSecondMaterial) {
  AddManager();
  TestSpecies& creature = AddCreature("Painted", {0.0f, 0.0f, 5.0f});
  // The enum values serve as indices into the skin and eyes lists filled by AddCreature, and are
  // applied when the creature starts.
  creature.bodyTexture = Creature::Skin::SkinC;
  creature.eyesTexture = Creature::Eyes::Type1;
  runtime.Step();
  EXPECT_EQ(creature.rend[0]->materials()[0]->mainTexture(), "SkinC");
  EXPECT_EQ(creature.rend[0]->materials()[1]->mainTexture(), "Eyes1");
  // An index the template has no texture for leaves that material as it is.
  creature.SetMaterials(0, 9);
  // Each index is checked by itself: 0 still repaints the body although 9 lies beyond the two eye
  // textures.
  EXPECT_EQ(creature.rend[0]->materials()[0]->mainTexture(), "SkinA");
  EXPECT_EQ(creature.rend[0]->materials()[1]->mainTexture(), "Eyes1");
}

TEST_F(CreatureStartTest, APlayerDrivenCreatureMirrorsItsHealthIntoTheProfile) {
  AddManager();
  engine::SceneObject& persistent = engine::CreateObject("Player Manager");
  auto& profile = persistent.AddComponent<SolvaneGames::PlayerInfo>();
  auto& players = persistent.AddComponent<SolvaneGames::Managers::PlayerManager>();
  players.SetPlayerInfo(profile);
  TestSpecies& creature = AddCreature("Ridden", {0.0f, 0.0f, 5.0f});
  // Without AI the creature belongs to the player, which leaves its anchor empty and links its
  // health to the profile.
  creature.useAI = false;
  // The fraction tells truncation from rounding: 80.6 becomes 80, not 81, and 42.9 below becomes
  // 42. A tick of 0.1 in the same step changes neither result.
  creature.Health = 80.6f;
  runtime.Step();
  EXPECT_FALSE(creature.anchor());
  EXPECT_EQ(profile.maxHealth, 80);
  creature.Health = 42.9f;
  runtime.Step();
  EXPECT_EQ(profile.health, 42);
}

TEST_F(CreatureStartTest, ACreatureWithoutAManagerSaysSo) {
  TestSpecies& creature = AddCreature("Lost", {0.0f, 0.0f, 5.0f});
  runtime.Step();
  // The message starts with the scene object's name. The missing manager is reported but does not
  // deactivate the creature.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre("Lost finds no creature Manager on the main camera"));
  EXPECT_TRUE(creature.IsActive);
}

class CreatureStatusTest : public CreatureTest {
 protected:
  // A creature that has started and had its first tick.
  TestSpecies& Started(engine::Vector3 position = {0.0f, 0.0f, 5.0f}) {
    // The manager has to be in the scene already, because the creature looks for it during this
    // step.
    TestSpecies& creature = AddCreature("Walker", position);
    runtime.Step();
    return creature;
  }
  // Steps until the next tick; answers the fixed steps it took.
  int StepsToNextTick(TestSpecies& creature) {
    // A tick is recognised by the change in health, so the creature must be active and its health
    // free to fall. Setting Health while counting would be taken for a tick.
    const float health = creature.Health;
    for (int steps = 1; steps < 1000; ++steps) {
      runtime.Step();
      if (creature.Health != health) return steps;
    }
    // Reached after 999 steps without a change, almost 20 s of game time.
    return -1;
  }
};

TEST_F(CreatureStatusTest, AStillCreatureLosesATenthOfHealthEachHalfSecond) {
  AddManager();
  TestSpecies& creature = Started();
  const float before = creature.Health;
  const int steps = StepsToNextTick(creature);
  // loopTick 0.5 s of 0.02 s steps: the float sum of 25 steps lies just past it, so the tick
  // comes on the 26th step, every 0.52 s.
  EXPECT_EQ(steps, 26);
  // Only health drains at rest. Stamina and nutrition, checked below, keep their full 100 because
  // "Move" is zero.
  EXPECT_NEAR(before - creature.Health, 0.1f, 1e-5f);
  EXPECT_EQ(StepsToNextTick(creature), 26);
  EXPECT_FLOAT_EQ(creature.Stamina, 100.0f);
  EXPECT_FLOAT_EQ(creature.Nutrition, 100.0f);
}

TEST_F(CreatureStatusTest, NeedsFallWhileMovingAndStayWithinBounds) {
  struct Case {
    const char* label;
    bool herbivore;
    bool swimmer;
    bool canWalk;
    bool inWater;
    float stamina, hydration, nutrition, health;  // after one tick from 100 each
  };
  // Moving costs 0.01 of stamina, hydration and nutrition per tick, but 0.1 of nutrition for a
  // herbivore. A non-swimmer in water loses 1 more stamina and health: 100 - 0.01 - 1 = 98.99 and
  // 100 - 0.1 - 1 = 98.9. A swimmer stranded on land loses 1 stamina, 1 hydration and 1 extra
  // health, without the 0.01. In water a swimmer gains stamina and hydration, which the clamp
  // holds at 100.
  const Case cases[] = {
      {"walking carnivore", false, false, true, false, 99.99f, 99.99f, 99.99f, 99.9f},
      {"walking herbivore", true, false, true, false, 99.99f, 99.99f, 99.9f, 99.9f},
      {"non-swimmer in water", false, false, true, true, 98.99f, 99.99f, 99.99f, 98.9f},
      {"swimmer on land that cannot walk", false, true, false, false, 99.0f, 99.0f, 99.99f, 98.9f},
      {"swimmer on land that walks", false, true, true, false, 99.99f, 99.99f, 99.99f, 99.9f},
      {"swimmer in water", false, true, false, true, 100.0f, 100.0f, 99.99f, 99.9f},
  };
  AddManager();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    TestSpecies& creature = Started();
    creature.Herbivorous = c.herbivore;
    creature.CanSwim = c.swimmer;
    creature.CanWalk = c.canWalk;
    creature.IsInWater = c.inWater;
    // Undoes the tick that Started already went through, so that the table can count from exactly
    // 100.
    creature.Health = creature.Stamina = creature.Hydration = creature.Nutrition = 100.0f;
    // The needs read movement from the animator's parameter. Nothing rewrites it, as thinks is off
    // and no goals are picked.
    creature.anm->SetInt("Move", 1);
    StepsToNextTick(creature);
    EXPECT_NEAR(creature.Stamina, c.stamina, 1e-4f);
    EXPECT_NEAR(creature.Hydration, c.hydration, 1e-4f);
    EXPECT_NEAR(creature.Nutrition, c.nutrition, 1e-4f);
    EXPECT_NEAR(creature.Health, c.health, 1e-4f);
  }
}

TEST_F(CreatureStatusTest, AStillNonSwimmerInWaterLosesHealthAndStaminaEachTick) {
  AddManager();
  TestSpecies& creature = Started();
  creature.IsInWater = true;
  const float health = creature.Health;
  const float stamina = creature.Stamina;
  StepsToNextTick(creature);
  // The usual 0.1 plus 1 for the water. Stamina loses exactly 1, without the 0.01 that moving
  // would add.
  EXPECT_NEAR(health - creature.Health, 1.1f, 1e-4f);
  EXPECT_NEAR(stamina - creature.Stamina, 1.0f, 1e-4f);
}

TEST_F(CreatureStatusTest, NeedsAreClampedToZeroAndAHundred) {
  AddManager();
  TestSpecies& creature = Started();
  creature.CanSwim = true;
  creature.IsInWater = true;
  // A swimmer in water gains 1 per tick, so 99.5 would reach 100.5 without the clamp. Below, 0.5
  // minus 1 is held at zero in the same way.
  creature.Stamina = 99.5f;
  creature.Hydration = 100.0f;
  StepsToNextTick(creature);
  EXPECT_FLOAT_EQ(creature.Stamina, 100.0f);
  EXPECT_FLOAT_EQ(creature.Hydration, 100.0f);
  creature.CanSwim = false;
  creature.Stamina = 0.5f;
  StepsToNextTick(creature);
  EXPECT_FLOAT_EQ(creature.Stamina, 0.0f);
}

TEST_F(CreatureStatusTest, HealthNeverLeavesTheClampAndDeathIsRaisedBelowOne) {
  AddManager();
  TestSpecies& creature = Started();
  int deaths = 0;
  creature.onDeath.AddListener([&] { ++deaths; });
  // Negative damage heals: 99.9 + 50 is cut to the upper bound. The second and third arguments
  // bound the result, so the next call's 100 - 30 = 70 is raised to 80.
  EXPECT_FLOAT_EQ(creature.Damage(-50.0f, 0.0f, creature.maxHealth), 100.0f);
  EXPECT_FLOAT_EQ(creature.Damage(30.0f, 80.0f, 100.0f), 80.0f);
  EXPECT_EQ(deaths, 0);
  EXPECT_FLOAT_EQ(creature.Damage(500.0f, 0.0f, 100.0f), 0.0f);
  EXPECT_EQ(deaths, 1);
  // Invincibility leaves health as it was and raises no second death, even for a blow that would
  // kill.
  creature.isInvincible = true;
  creature.Health = 5.0f;
  EXPECT_FLOAT_EQ(creature.Damage(500.0f, 0.0f, 100.0f), 5.0f);
  EXPECT_EQ(deaths, 1);
}

TEST_F(CreatureStatusTest, FarUnseenCreaturesAreCulledUnlessTheGameRunsInRealTime) {
  Manager& manager = AddManager();
  // The camera looks along +z: one creature 101 m ahead, one 101 m behind.
  TestSpecies& ahead = Started({0.0f, 0.0f, 101.0f});
  TestSpecies& behind = Started({0.0f, 0.0f, -101.0f});
  // Unseen as well, but within 100 m. Culling needs both distance and being out of view, so each
  // of the three creatures covers a different combination.
  TestSpecies& near = Started({0.0f, 0.0f, -99.0f});
  runtime.Step();
  EXPECT_TRUE(ahead.IsVisible);
  EXPECT_TRUE(ahead.IsActive);
  EXPECT_EQ(ahead.anm->cullingMode, engine::AnimatorCullingMode::AlwaysAnimate);
  EXPECT_FALSE(behind.IsVisible);
  EXPECT_FALSE(behind.IsActive);
  EXPECT_EQ(behind.anm->cullingMode, engine::AnimatorCullingMode::CullCompletely);
  EXPECT_TRUE(near.IsActive);
  // A culled creature's needs stand still.
  const float health = behind.Health;
  // 60 frames are 1.2 s, enough for two ticks of an active creature.
  runtime.StepFrames(60);
  EXPECT_FLOAT_EQ(behind.Health, health);

  // Real time overrides the culling, and the animator takes its speed from AnimSpeed again.
  manager.RealtimeGame = true;
  behind.AnimSpeed = 0.5f;
  runtime.Step();
  EXPECT_TRUE(behind.IsActive);
  EXPECT_EQ(behind.anm->cullingMode, engine::AnimatorCullingMode::AlwaysAnimate);
  EXPECT_FLOAT_EQ(behind.anm->speed, 0.5f);
}

TEST_F(CreatureStatusTest, TheFrameCounterRoundsHalvesToEvenAndRestartsAtFifteen) {
  AddManager();
  TestSpecies& creature = Started();
  const struct {
    float halfFrames;  // the state's time as frames of 15 per loop
    float frame;
  } cases[] = {{0.5f, 0.0f}, {1.5f, 2.0f}, {2.5f, 2.0f}, {6.5f, 6.0f}, {8.5f, 8.0f}, {14.5f, 14.0f}};
  // The expected frame is the loop's share times 15, rounded: 1.5 and 2.5 both give 2, where
  // rounding halves up would give 2 and 3.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.halfFrames);
    creature.anm->Play("Rex|Walk", 0, c.halfFrames / 15.0f);
    creature.StatusUpdate();
    EXPECT_FLOAT_EQ(creature.currframe, c.frame);
    EXPECT_TRUE(creature.AnimatorStateInfo.IsName("Rex|Walk"));
  }
  // A counter that has reached 15 restarts, whatever the state's time says: 0.2 × 15 would be
  // frame 3, yet the update answers 0 and marks no frame as handled with -1.
  creature.lastframe = 14.0f;
  creature.currframe = 15.0f;
  creature.anm->Play("Rex|Walk", 0, 0.2f);
  creature.StatusUpdate();
  EXPECT_FLOAT_EQ(creature.currframe, 0.0f);
  EXPECT_FLOAT_EQ(creature.lastframe, -1.0f);
}

TEST_F(CreatureStatusTest, AFrameCounterRestartsOnceATransitionIsPastHalfway) {
  AddManager();
  TestSpecies& creature = Started();
  creature.anm->Play("Rex|Walk", 0, 0.4f);
  creature.anm->CrossFadeInFixedTime("Rex|Idle1A", 1.0f);
  // The animator is advanced by hand, without runtime steps, to place the transition exactly: 0.4
  // s of the 1 s fade is 40 %. The state info already describes the incoming state, but its frames
  // still count.
  creature.anm->Evaluate(0.4f);
  creature.StatusUpdate();
  EXPECT_TRUE(creature.AnimatorStateInfo.IsName("Rex|Idle1A"));
  EXPECT_GT(creature.currframe, 0.0f);
  creature.lastframe = 3.0f;
  // Now 60 % through, past the halfway point. The 3 put into lastframe makes the restart to -1
  // visible.
  creature.anm->Evaluate(0.2f);
  creature.StatusUpdate();
  EXPECT_FLOAT_EQ(creature.currframe, 0.0f);
  EXPECT_FLOAT_EQ(creature.lastframe, -1.0f);
}

TEST_F(CreatureStatusTest, ACorpseIsCountedDownThenLeavesTheListAndTheScene) {
  Manager& manager = AddManager();
  manager.TimeAfterDead = 3;
  TestSpecies& first = Started();
  TestSpecies& corpse = Started();
  TestSpecies& last = Started();
  manager.creaturesList = {first.sceneObject(), corpse.sceneObject(), last.sceneObject()};
  manager.selected = 2;
  // A count left over from life. Death has to drop it, otherwise the countdown would run from 700
  // instead of reaching -1 on the first step.
  corpse.behaviorCount = 700;
  corpse.Health = 0.0f;
  runtime.Step();
  EXPECT_EQ(corpse.behavior, "Dead");
  EXPECT_EQ(corpse.behaviorCount, -1);
  EXPECT_FLOAT_EQ(corpse.Stamina, 0.0f);
  EXPECT_FLOAT_EQ(corpse.Hydration, 0.0f);
  runtime.Step();
  EXPECT_EQ(manager.creaturesList.size(), 3u);
  // Taken while the object exists. The reference turns false once the object is destroyed, whereas
  // corpse itself must not be used after that step.
  const engine::Ref<engine::SceneObject> body = corpse.sceneObject();
  runtime.Step();
  EXPECT_FALSE(body);
  EXPECT_THAT(manager.creaturesList, testing::ElementsAre(engine::Ref<engine::SceneObject>(first.sceneObject()),
                                                          engine::Ref<engine::SceneObject>(last.sceneObject())));
  // The selection was on the last creature at index 2. With the corpse's entry before it gone, the
  // same creature is at index 1.
  EXPECT_EQ(manager.selected, 1);
}

TEST_F(CreatureStatusTest, WithNoCorpseTimeTheBodyStays) {
  Manager& manager = AddManager();
  // Zero turns the removal off instead of making it immediate, so the list entry stays as well.
  manager.TimeAfterDead = 0;
  TestSpecies& corpse = Started();
  manager.creaturesList = {corpse.sceneObject()};
  corpse.Health = 0.0f;
  const engine::Ref<engine::SceneObject> body = corpse.sceneObject();
  runtime.StepFrames(20);
  EXPECT_TRUE(body);
  EXPECT_EQ(manager.creaturesList.size(), 1u);
}

}  // namespace
}  // namespace creatures_test
