/*
 * Checks how a player is moved between lanes, how a gem gives a runner a life point, and that a
 * waypoint is hidden in play. The lane tests call the lane changes directly and read the x of a
 * separate player transform. Most gem tests call OnTriggerEnter by hand and then step frames to
 * let the delay and the sound run out; the landing test leaves the contact to the physics.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/fx/particle_system.h"
#include "engine/physics/collision.h"
#include "engine/physics/sphere_collider.h"
#include "runner/lane_snap.h"
#include "runner/life_gem.h"
#include "runner/waypoint.h"
#include "tests/runner/runner_scene.h"

namespace runner_test {
namespace {

using SolvaneGames::Runner::LaneSnap;
using SolvaneGames::Runner::LifeGem;

class LaneSnapTest : public test_support::EngineTest {
 protected:
  LaneSnapTest() {
    // The frame length is fixed because the share of the way a glide covers in a frame depends on
    // it.
    runtime.SetFrameStep(0.02);
    engine::SceneObject& player = engine::CreateObject("Player");
    // The x of the second lane value, so the player starts where lane 1 is.
    player.transform().SetPosition({-1.95f, 1.0f, 7.0f});
    player_ = player.transform();
    snap = engine::CreateObject("Lanes").AddComponent<LaneSnap>();
    snap->playerTransform = player_;
    runtime.Step();
  }

  float x() const { return player_->position().x; }
  // Moves the player without telling LaneSnap, so its lane number and the player's place can
  // disagree.
  void StandAt(float at) { player_->SetPosition({at, 1.0f, 7.0f}); }

  engine::Ref<LaneSnap> snap;

 private:
  engine::Ref<engine::Transform> player_;
};

TEST_F(LaneSnapTest, TheLanesStopAtTheTablesEdges) {
  EXPECT_EQ(snap->currentLane(), 1);
  EXPECT_THAT(snap->laneValues, ::testing::ElementsAre(-5.25f, -1.95f, 1.95f, 5.25f));
  // Four calls from lane 1 would lead to 5, but the number stops at 3, the last of four values.
  // The four calls back down stop at 0 in the same way.
  for (int i = 0; i < 4; ++i) snap->CurrentLaneIncrease();
  EXPECT_EQ(snap->currentLane(), 3);
  runtime.Step();
  EXPECT_FLOAT_EQ(x(), 5.25f);
  for (int i = 0; i < 4; ++i) snap->CurrentLaneDecrease();
  EXPECT_EQ(snap->currentLane(), 0);
}

TEST_F(LaneSnapTest, AMoveTowardTheMiddleGlidesThenSnapsAndOneAcrossItLandsAtOnce) {
  // Across the middle, from lane 1 to lane 2: in the first frame.
  snap->CurrentLaneIncrease();
  // Read with no step in between, so the call itself has to move the player.
  EXPECT_FLOAT_EQ(x(), 1.95f);

  snap->CurrentLaneIncrease();
  // A move outward, from 1.95 to 5.25, lands within the call as well.
  EXPECT_FLOAT_EQ(x(), 5.25f);
  snap->laneChangeSpeed = 5.0f;
  snap->CurrentLaneDecrease();
  // Each frame covers a tenth (0.02 s at 5 per second) of what is left.
  float expected = 5.25f + (1.95f - 5.25f) * 0.1f;
  // That is 5.25 - 0.33 = 4.92, and the call already makes this first part of the glide.
  EXPECT_FLOAT_EQ(x(), expected);
  int frames = 0;
  // The exact comparison can end the loop because the snap puts the player on the lane's own
  // value. From 3.3 away it takes about 55 frames to come within 0.01, so 200 is only a bound.
  while (x() != 1.95f && frames < 200) {
    const float before = x();
    runtime.Step();
    ++frames;
    if (x() != 1.95f) {
      EXPECT_NEAR(x(), before + (1.95f - before) * 0.1f, 1e-4f);
      EXPECT_GT(std::abs(x()) - 1.95f, 0.0f);
    } else {
      // The snap may come only when the next tenth would leave 0.01 or less; the extra 1e-4 allows
      // for rounding.
      EXPECT_LE(std::abs(before + (1.95f - before) * 0.1f) - 1.95f, 0.01f + 1e-4f);
    }
  }
  EXPECT_FLOAT_EQ(x(), 1.95f);
  EXPECT_GT(frames, 10);
}

TEST_F(LaneSnapTest, ANewGlideStopsTheOneBeforeIt) {
  snap->laneChangeSpeed = 5.0f;
  // The lane number is still 1, so the next decrease aims at -5.25 from the far right.
  StandAt(5.25f);
  snap->CurrentLaneDecrease();  // toward lane 0, gliding toward the middle's far side
  runtime.Step();
  snap->CurrentLaneIncrease();  // back to lane 1
  // Were the first glide still running, the two would pull toward different lanes and the player
  // could not settle on -1.95.
  runtime.StepFrames(200);
  EXPECT_FLOAT_EQ(x(), -1.95f);
  // An edge keeps the lane and still pulls the transform back onto it.
  StandAt(-1.0f);
  snap->CurrentLaneDecrease();
  // The first decrease goes from lane 1 to 0; this one stays at 0 and aims at the same x again.
  snap->CurrentLaneDecrease();
  runtime.StepFrames(300);
  EXPECT_EQ(snap->currentLane(), 0);
  EXPECT_FLOAT_EQ(x(), -5.25f);
}

class LifeGemTest : public RunnerTest {
 protected:
  // A gem with its body, its sound of `soundSeconds`, a mesh and a sparkle.
  LifeGem& AddGem(float soundSeconds = 0.5f) {
    engine::SceneObject& object = engine::CreateObject("LifeGem");
    object.AddComponent<engine::Rigidbody>();
    auto& source = object.AddComponent<engine::AudioSource>();
    // Kept silent at the start, so a sound heard later comes from the touch.
    source.playOnAwake = false;
    source.clip = std::make_shared<engine::AudioClip>("Chime", soundSeconds);
    object.AddComponent<engine::SphereCollider>().SetIsTrigger(true);
    object.AddComponent<engine::MeshRenderer>();
    engine::CreateObject("Sparkle", object.transform()).AddComponent<engine::ParticleSystem>();
    // Added last, when the body, sound, colliders and sparkle it works with are already there.
    return object.AddComponent<LifeGem>();
  }
  // A collider on a child of the runner, as its body parts carry them.
  static engine::Collider& PartOf(Controller& runner) {
    return engine::CreateObject("Body", runner.transform()).AddComponent<engine::BoxCollider>();
  }
};

TEST_F(LifeGemTest, ALivingRunnersTouchGivesOnePointAfterTheDelayWithoutRefreshingTheMeters) {
  engine::SceneObject& meterObject = engine::CreateObject("LifeGain");
  auto& meter = meterObject.AddComponent<engine::Slider>();
  Controller& runner = AddRunner();
  runner.gainLifeMeter = meter;
  LifeGem& gem = AddGem();
  engine::Collider& body = PartOf(runner);
  engine::Collider& head = PartOf(runner);
  runtime.Step();
  // This handle turns false once the gem is destroyed, which the end of the test relies on.
  const engine::Ref<engine::SceneObject> gemObject(gem.sceneObject());
  auto source = gem.GetComponent<engine::AudioSource>();
  EXPECT_EQ(gem.audioSource, source);
  EXPECT_EQ(gem.rigidbody, gem.GetComponent<engine::Rigidbody>());

  // Two parts of one runner touch in the same frame, and the pair must give a single point.
  gem.OnTriggerEnter(body);
  gem.OnTriggerEnter(head);
  // The delay runs out between the 16th and the 18th frame; until then the gem stays visible and
  // pays nothing.
  runtime.StepFrames(16);
  EXPECT_EQ(runner.lifeGainScore, 0);
  EXPECT_TRUE(gem.GetComponent<engine::MeshRenderer>()->enabled());
  runtime.StepFrames(2);
  EXPECT_EQ(runner.lifeGainScore, 1);
  EXPECT_FALSE(gem.GetComponent<engine::SphereCollider>()->enabled());
  EXPECT_FALSE(gem.GetComponent<engine::MeshRenderer>()->enabled());
  EXPECT_FALSE(gem.GetComponentInChildren<engine::ParticleSystem>()->isEmitting());
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(meter.value(), 0.0f);
  // A touch after the point is given, while the gem is still there for its sound, must not pay
  // again.
  gem.OnTriggerEnter(body);

  runtime.StepFrames(30);
  EXPECT_FALSE(gemObject);
  EXPECT_EQ(runner.lifeGainScore, 1);
}

TEST_F(LifeGemTest, ADeadRunnerGetsNothingButOneDyingDuringTheWaitStillDoes) {
  Controller& runner = AddRunner();
  LifeGem& dropped = AddGem();
  LifeGem& touched = AddGem();
  runtime.Step();
  runner.lifeHearts = 0;
  dropped.OnTriggerEnter(PartOf(runner));
  runtime.StepFrames(60);
  EXPECT_EQ(runner.lifeGainScore, 0);
  EXPECT_TRUE(dropped.GetComponent<engine::MeshRenderer>()->enabled());
  EXPECT_FALSE(dropped.player);

  runner.lifeHearts = 1;
  touched.OnTriggerEnter(PartOf(runner));
  // The runner dies after the touch but before the point is due: hearts count at the touch and not
  // at the end of the delay.
  runner.lifeHearts = 0;
  runtime.StepFrames(20);
  EXPECT_EQ(runner.lifeGainScore, 1);
}

TEST_F(LifeGemTest, LandingTurnsTheGemsGravityOff) {
  AddGround();
  LifeGem& gem = AddGem();
  // The sphere is a trigger and cannot rest on anything, so the gem needs a solid box to land.
  gem.sceneObject().AddComponent<engine::BoxCollider>();
  gem.transform().SetPosition({0.0f, 2.0f, 0.0f});
  runtime.StepFrames(100);
  EXPECT_FALSE(gem.rigidbody->useGravity());
}

TEST_F(LifeGemTest, AWaypointHidesItsRendererInPlay) {
  engine::SceneObject& marker = engine::CreateObject("Waypoint");
  auto& renderer = marker.AddComponent<engine::MeshRenderer>();
  marker.AddComponent<SolvaneGames::Runner::Waypoint>();
  runtime.Step();
  EXPECT_FALSE(renderer.enabled());
}

}  // namespace
}  // namespace runner_test
