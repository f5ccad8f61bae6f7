/*
 * Puts the runner controller through keys, gravity, contacts, score and death, and reads its
 * public state after each. Tests feed keys or call OnTriggerEnter directly and then step frames,
 * since some results come at once and others only after a delay. Payments and messages go out
 * through shared game events, which the fixture writes down as strings in the order they are
 * raised. Table tests call Restart before each row, so that no row inherits the runner or hearts
 * of the one before.
 */
#include "runner/runner_player_controller.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/animator_controller.h"
#include "engine/core/find.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "foundation/audio/audio_player.h"
#include "foundation/messages/message_events.h"
#include "tests/runner/runner_scene.h"

namespace runner_test {
namespace {

using engine::KeyCode;
using SolvaneGames::Events::GameEvents;
using ::testing::ElementsAre;

// Taps each key in one frame: pressed for that frame, released before the next.
void Tap(engine::Runtime& runtime, std::initializer_list<KeyCode> keys) {
  // All keys go down before the step, so they fall in the same frame. The second step runs with
  // them up, so a later tap of the same key counts as a new press.
  for (const KeyCode key : keys) engine::Input::Feed().PressKey(key);
  runtime.Step();
  for (const KeyCode key : keys) engine::Input::Feed().ReleaseKey(key);
  runtime.Step();
}

class RunnerPlayerControllerTest : public RunnerTest {
 protected:
  // Turns each event into one string, so a test can compare kinds, amounts and counts in a single
  // list: a scoreIncrease of 250 becomes "score 250".
  RunnerPlayerControllerTest() {
    GameEvents::Gameplay::increaseEnemyKills.Add([this] { paid.push_back("kill"); });
    GameEvents::Player::playerAttack.Add([this] { paid.push_back("attack"); });
    GameEvents::Player::playerCreditsIncrease.Add([this](int n) { paid.push_back("credits " + std::to_string(n)); });
    GameEvents::Player::scoreIncrease.Add([this](int n) { paid.push_back("score " + std::to_string(n)); });
    GameEvents::Chance::triggerChanceGame.Add([this] { paid.push_back("chance"); });
    KORVEX::Messages::MessageEvents::newSystemMessage.Add(
        [this](const std::string& text, engine::Color colour, float seconds) {
          // Only full, opaque red is named, and the seconds lose their fraction, so "Checkpoint"
          // in red for 2 seconds reads "Checkpoint red 2".
          messages.push_back(text + (colour == engine::Color(1.0f, 0.0f, 0.0f, 1.0f) ? " red " : " ") +
                             std::to_string(static_cast<int>(seconds)));
        });
  }

  std::vector<std::string> paid;
  std::vector<std::string> messages;
};

TEST_F(RunnerPlayerControllerTest, LaneKeysMoveTheFollowerOneLaneInsideItsRange) {
  const struct {
    const char* name;
    int startLane;
    int hearts;
    std::initializer_list<KeyCode> keys;
    // The lane expected after the tap. Both keys cancel out even in lane 1, where a left step
    // stopped at the edge and then a right step would end in lane 2.
    int lane;
  } cases[] = {
      {"D", 2, 3, {KeyCode::D}, 3},
      {"right arrow", 2, 3, {KeyCode::RightArrow}, 3},
      {"A", 2, 3, {KeyCode::A}, 1},
      {"left arrow", 2, 3, {KeyCode::LeftArrow}, 1},
      {"both in one frame", 2, 3, {KeyCode::A, KeyCode::D}, 2},
      {"both at the left edge", 1, 3, {KeyCode::LeftArrow, KeyCode::D}, 1},
      {"past the right edge", 4, 3, {KeyCode::D}, 4},
      {"past the left edge", 1, 3, {KeyCode::A}, 1},
      {"at 0 hearts", 2, 0, {KeyCode::D}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Controller& runner = AddRunner();
    runtime.Step();
    auto follower = runner.GetComponent<engine::LaneFollower>();
    // Set after the first step, so the row's own lane is the one the tap starts from.
    follower->SetLane(c.startLane);
    runner.lifeHearts = c.hearts;
    Tap(runtime, c.keys);
    EXPECT_EQ(follower->lane(), c.lane);
  }
}

TEST_F(RunnerPlayerControllerTest, AJumpAskedForInAFrameIsMadeInTheNextFixedStepOnGround) {
  AddGround();
  Controller& runner = AddRunner();
  runner.jumpForce = 4.0f;
  runtime.Step();
  runtime.Step();
  // Without ground the jump would never be made, and the checks below would fail for the wrong
  // reason.
  ASSERT_TRUE(runner.onGround);
  auto body = runner.GetComponent<engine::Rigidbody>();

  engine::Input::Feed().PressKey(KeyCode::Space);
  // The fixed steps of a frame come before its input, so this frame only notes the request:
  // isJumping is set while the body is still at rest.
  runtime.Step();
  EXPECT_TRUE(runner.isJumping);
  EXPECT_FLOAT_EQ(body->velocity().y, 0.0f);

  engine::Input::Feed().ReleaseKey(KeyCode::Space);
  runtime.Step();
  EXPECT_FALSE(runner.isJumping);
  // The next frame's fixed step makes the jump and clears the request. The bound of 3 lies under
  // the force of 4 to leave room for a first step of gravity.
  EXPECT_GT(body->velocity().y, 3.0f);
}

TEST_F(RunnerPlayerControllerTest, TheExtraGravityFollowsTheGroundTheRiseAndTheSpaceKey) {
  const struct {
    const char* name;
    bool ground;
    // The vertical speed given just before the step that is measured; its sign separates rising
    // from falling.
    float rising;
    bool spaceHeld;
    float gravityScale;
    float drag;
  } cases[] = {
      {"on ground", true, 0.0f, false, 0.0f, 0.0f},
      {"rising with space held", false, 5.0f, true, 5.0f, 0.6f},
      {"rising with space released", false, 5.0f, false, 2.0f, 0.6f},
      {"falling", false, -1.0f, false, 10.0f, 0.6f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    if (c.ground) AddGround();
    Controller& runner = AddRunner();
    runner.gravity = 2.0f;
    // Held from the frame before: the fixed steps come before the frame's input.
    if (c.spaceHeld) engine::Input::Feed().PressKey(KeyCode::Space);
    runtime.Step();
    auto body = runner.GetComponent<engine::Rigidbody>();
    // The first step lets the runner start, so the speed is set after it and only one step acts on
    // it.
    body->SetVelocity({0.0f, c.rising, 0.0f});
    runtime.Step();
    EXPECT_EQ(runner.onGround, c.ground);
    EXPECT_FLOAT_EQ(runner.gravityScale, c.gravityScale);
    EXPECT_FLOAT_EQ(body->drag(), c.drag);
    if (!c.ground) {
      // The extra pull is the world's gravity times the scale, on top of nothing else here.
      const float step = 0.02f;
      // Drag takes its share after the pull is added. In the falling row, with g as the world's
      // vertical gravity, that is (-1 + g * 10 * 0.02) * (1 - 0.6 * 0.02), or (-1 + 0.2 g) *
      // 0.988.
      EXPECT_NEAR(body->velocity().y,
                  (c.rising + engine::Physics::gravity().y * c.gravityScale * step) * (1.0f - c.drag * step), 0.05f);
    }
  }
}

TEST_F(RunnerPlayerControllerTest, AFlyingRunnerBouncesOffTheGroundWithoutInput) {
  AddGround();
  Controller& runner = AddRunner();
  runner.canFly = true;
  runner.jumpForce = 3.0f;
  auto body = runner.GetComponent<engine::Rigidbody>();
  body->SetUseGravity(true);
  // Frees the body on all axes, so that gravity and the bounce can move it.
  body->SetConstraints(0);
  runner.sceneObject().AddComponent<engine::BoxCollider>().SetSize({1.0f, 0.1f, 1.0f});
  // Half the box's height of 0.1, which puts its underside at 0.
  runner.transform().SetPosition({0.0f, 0.05f, 0.0f});
  int takeOffs = 0;
  bool wasRising = false;
  for (int frame = 0; frame < 300; ++frame) {
    runtime.Step();
    const bool rising = body->velocity().y > 1.0f;
    // Counts a take-off only as the speed passes 1 upward, since a single rise lasts for many
    // frames.
    if (rising && !wasRising) ++takeOffs;
    wasRising = rising;
  }
  // One leap would count once; three show that the runner takes off again after landing, with no
  // key pressed.
  EXPECT_GE(takeOffs, 3);
}

TEST_F(RunnerPlayerControllerTest, ALargeRunnerEatsAMediumCreatureOnceAndIsPaidWhenItGoes) {
  Manager& manager = AddManager();
  // An empty template is enough, because the test only counts its copies by name.
  manager.blood = engine::CreateTemplate("Blood", [](engine::SceneObject&) {});
  Controller& runner = AddRunner();
  creatures_test::TestSpecies& prey = AddPrey("Raptor", Creature::CreatureSize::MEDIUM);
  prey.creatureScore = 250;
  prey.main = manager;
  engine::Collider& jaw = PartOf(prey, "Jaw");
  engine::Collider& tail = PartOf(prey, "Tail");
  runtime.Step();
  const engine::Ref<engine::SceneObject> preyObject(prey.sceneObject());

  // Two parts of the same creature and then the first part again: together they must count as one
  // meal.
  runner.OnTriggerEnter(jaw);
  runner.OnTriggerEnter(tail);
  runner.OnTriggerEnter(jaw);

  // The first contact turns off the creature's other colliders too, not only the one that was
  // touched.
  EXPECT_FALSE(jaw.enabled());
  EXPECT_FALSE(tail.enabled());
  EXPECT_EQ(runner.lifeHearts, 3);
  EXPECT_TRUE(paid.empty());
  runtime.StepFrames(15);
  ASSERT_TRUE(preyObject);
  // Nothing is paid at the bite. The creature goes and the payments come together, between the
  // 15th and the 18th frame.
  EXPECT_TRUE(paid.empty());
  runtime.StepFrames(3);
  EXPECT_FALSE(preyObject);
  // The order is left open but the counts are not: each payment comes once and the chance event
  // exactly twice.
  EXPECT_THAT(paid, ::testing::UnorderedElementsAre("kill", "attack", "credits 2", "score 250", "chance", "chance"));
  int blood = 0;
  for (const auto& object : engine::FindObjectsOfType<engine::Transform>()) {
    if (object->sceneObject().name() == "Blood (Clone)") ++blood;
  }
  EXPECT_EQ(blood, 1);
}

TEST_F(RunnerPlayerControllerTest, ATinyCreatureTriggersNoChanceGame) {
  Controller& runner = AddRunner();
  creatures_test::TestSpecies& prey = AddPrey("Compy", Creature::CreatureSize::TINY);
  engine::Collider& jaw = PartOf(prey);
  runtime.Step();

  runner.OnTriggerEnter(jaw);
  // Long enough for the payment, which comes within 18 frames of the bite.
  runtime.StepFrames(20);

  EXPECT_EQ(std::count(paid.begin(), paid.end(), "chance"), 0);
  EXPECT_EQ(std::count(paid.begin(), paid.end(), "kill"), 1);
  const auto credits =
      std::find_if(paid.begin(), paid.end(), [](const std::string& p) { return p.starts_with("credits "); });
  // The next line reads through this iterator, so the test has to stop if no credits were paid.
  ASSERT_NE(credits, paid.end());
  // A tiny creature's credits are not fixed: 0, 1 and 2 are all accepted.
  EXPECT_THAT(*credits, ::testing::AnyOf("credits 0", "credits 1", "credits 2"));
}

TEST_F(RunnerPlayerControllerTest, ACreatureNotSmallerCostsAHeartThenGraceWithFlashes) {
  engine::SceneObject& meterObject = engine::CreateObject("Hearts");
  auto& meter = meterObject.AddComponent<engine::Slider>();
  // Gives the meter room for three hearts, so that the value 2 lies inside its range.
  meter.SetMaxValue(3.0f);
  Controller& runner = AddRunner();
  runner.lifeMeter = meter;
  creatures_test::TestSpecies& rex = AddPrey("Rex", Creature::CreatureSize::GIANT);
  engine::Collider& jaw = PartOf(rex);
  runtime.Step();
  auto renderer = runner.GetComponent<engine::MeshRenderer>();

  runner.OnTriggerEnter(jaw);
  EXPECT_EQ(runner.lifeHearts, 2);
  // The loss reaches the saved profile and the meter within the contact itself, before any step.
  EXPECT_EQ(profile->health, 2);
  EXPECT_FLOAT_EQ(meter.value(), 2.0f);
  EXPECT_TRUE(runner.isInvincible);

  // A toggle at each quarter second.
  std::vector<bool> shown;
  for (int frame = 0; frame < 40; ++frame) {
    runtime.Step();
    // Samples after 13, 26 and 39 frames, which at 0.02 s each is 0.26, 0.52 and 0.78 s, just past
    // each toggle: hidden, shown, hidden.
    if (frame % 13 == 12) shown.push_back(renderer->enabled());
    // A new obstacle touches the runner in every frame, and none may cost a heart while the grace
    // lasts.
    runner.OnTriggerEnter(AddObstacle());
  }
  EXPECT_THAT(shown, ElementsAre(false, true, false));
  EXPECT_EQ(runner.lifeHearts, 2);
  runtime.StepFrames(120);
  EXPECT_FALSE(runner.isInvincible);
  // The flashing must end with the runner visible, whichever way the last toggle went.
  EXPECT_TRUE(renderer->enabled());
  runner.OnTriggerEnter(AddObstacle());
  EXPECT_EQ(runner.lifeHearts, 1);
}

// A controller whose death state the test enters by hand.
engine::AnimatorControllerPtr RunnerAnimations() {
  auto controller = std::make_shared<engine::AnimatorController>();
  // Taken from the controller's own list, so that the parameters it sets exist on the animator.
  controller->parameters = SolvaneGames::Runner::RunnerPlayerController::AnimatorParameters();
  engine::AnimatorControllerLayer layer;
  layer.name = "Base Layer";
  // No transitions are added between the two states, so the death state is entered only when the
  // test plays it.
  for (const char* name : {"Rex|Run", "Rex|Die1"}) {
    engine::AnimatorState state;
    state.name = name;
    state.motion = std::make_shared<engine::AnimationClip>(name, 1.0f, true);
    layer.states.push_back(state);
  }
  controller->layers.push_back(layer);
  return controller;
}

TEST_F(RunnerPlayerControllerTest, TheLastHeartRaisesOnDeathOnceAndPlaysTheDeathUntilItsState) {
  Controller& runner = AddRunner();
  auto& animator = runner.sceneObject().AddComponent<engine::Animator>();
  animator.SetController(RunnerAnimations());
  engine::SceneObject& deathSound = engine::CreateObject("DeathSound");
  auto& source = deathSound.AddComponent<engine::AudioSource>();
  auto& death = deathSound.AddComponent<KORVEX::Audio::AudioPlayer>();
  death.audioSource = source;
  // Long enough to be still playing when it is checked a few frames after the death.
  death.audioClips = {std::make_shared<engine::AudioClip>("Roar", 10.0f)};
  runner.deathAudio = death;
  int deaths = 0;
  runner.onDeath.Bind([&deaths] { ++deaths; });
  runtime.Step();

  for (int heart = 0; heart < 3; ++heart) {
    runner.OnTriggerEnter(AddObstacle());
    // Waits out the grace after each of the first two hits, since a contact during it would cost
    // nothing. The third hit needs no wait.
    if (heart < 2) runtime.StepFrames(160);
  }
  EXPECT_TRUE(runner.isDead());
  // Several frames pass, to show that onDeath is not raised again in each of them.
  runtime.StepFrames(5);
  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE(source.isPlaying());
  EXPECT_TRUE(animator.GetBool("IsDead"));
  EXPECT_EQ(animator.GetInt("Idle"), -1);
  // A value written by hand shows whether the controller still sets the parameter: before the
  // death state the next step puts it back to 0.
  animator.SetInt("Move", 3);
  runtime.Step();
  EXPECT_EQ(animator.GetInt("Move"), 0);

  animator.Play("Rex|Die1");
  // Lets the controller see the death state before Move is written again; from then on it leaves
  // the 3 alone.
  runtime.Step();
  animator.SetInt("Move", 3);
  runtime.StepFrames(2);
  EXPECT_EQ(animator.GetInt("Move"), 3);
  EXPECT_EQ(deaths, 1);
  // Dead, a tagged contact costs nothing more.
  runner.OnTriggerEnter(AddObstacle());
  EXPECT_EQ(runner.lifeHearts, 0);
}

TEST_F(RunnerPlayerControllerTest, TheHundredthLifePointAtTwoHeartsAddsAHeart) {
  const struct {
    const char* name;
    int hearts;
    int pointsBefore;
    int heartsAfter;
    // In the first row 99 and 1 make 100, which becomes a heart and leaves 0. With three hearts a
    // contact adds no point, so 10 stays 10, but a score already at 100 drops to 0 without giving
    // a heart.
    int pointsAfter;
  } cases[] = {
      {"two hearts, 99 points", 2, 99, 3, 0},
      {"two hearts, 10 points", 2, 10, 2, 11},
      {"full hearts earn no points", 3, 10, 3, 10},
      {"full hearts clear a full score", 3, 100, 3, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    Controller& runner = AddRunner();
    creatures_test::TestSpecies& prey = AddPrey("Compy", Creature::CreatureSize::SMALL);
    engine::Collider& jaw = PartOf(prey);
    runtime.Step();
    runner.lifeHearts = c.hearts;
    // A new runner has no points, so the returned total equals what was added.
    EXPECT_EQ(runner.IncreaseLifeHeartScore(c.pointsBefore), c.pointsBefore);

    runner.OnTriggerEnter(jaw);
    // Read without a step: points and hearts change at the contact, unlike the payments, which
    // wait until the creature goes.
    EXPECT_EQ(runner.lifeHearts, c.heartsAfter);
    EXPECT_EQ(runner.lifeGainScore, c.pointsAfter);
  }
}

TEST_F(RunnerPlayerControllerTest, CheckpointsComeWhenTheTotalReachesThemAndSpeedUpToTheCap) {
  Controller& runner = AddRunner();
  runtime.Step();
  auto follower = runner.GetComponent<engine::LaneFollower>();
  // Leaves room for one full gain of 1, to 49.5; the next is cut to 0.5 by the cap of 50.
  follower->SetFollowSpeed(48.5f);

  const struct {
    // Points added by one event. From 0 the totals run 9999, 10000, 24000, 24999, 25000 and 55000,
    // so a checkpoint comes when the total equals its score and not only when it passes it.
    int points;
    // The number of messages so far, not those of this step alone.
    std::size_t messages;
    float speed;
  } steps[] = {
      {9999, 0, 48.5f}, {1, 1, 49.5f}, {14000, 1, 49.5f}, {999, 1, 49.5f}, {1, 2, 50.0f}, {30000, 3, 50.0f},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(profile->score + static_cast<float>(step.points));
    GameEvents::Player::scoreIncrease.Raise(step.points);
    EXPECT_EQ(messages.size(), step.messages);
    EXPECT_FLOAT_EQ(follower->followSpeed(), step.speed);
  }
  EXPECT_THAT(messages, ElementsAre("Checkpoint red 2", "Checkpoint red 2", "Checkpoint red 2"));
  // The last event takes the total from 25000 to 55000 and still brings a single message, so one
  // event gives at most one checkpoint.
  EXPECT_EQ(runner.nextCheckpointScore(), 55000);
}

TEST_F(RunnerPlayerControllerTest, UntaggedContactsOnlyPlayTheirSoundAndEnableControlsIsRaised) {
  Controller& runner = AddRunner();
  int enabled = 0;
  runner.onEnableControls.Bind([&enabled] { ++enabled; });
  runtime.Step();
  engine::SceneObject& pad = engine::CreateObject("TouchPad");
  // The tag decides what the contact does: it raises onEnableControls, while the sound comes from
  // the pad's own player.
  pad.SetTag("EnableControls");
  auto& source = pad.AddComponent<engine::AudioSource>();
  auto& sound = pad.AddComponent<KORVEX::Audio::AudioPlayer>();
  sound.audioSource = source;
  sound.audioClips = {std::make_shared<engine::AudioClip>("Chime", 1.0f)};
  auto& collider = pad.AddComponent<engine::BoxCollider>();

  runner.OnTriggerEnter(collider);

  EXPECT_EQ(enabled, 1);
  EXPECT_TRUE(source.isPlaying());
  // The pad is neither prey nor an obstacle, so the contact costs no heart.
  EXPECT_EQ(runner.lifeHearts, 3);
}

}  // namespace
}  // namespace runner_test
