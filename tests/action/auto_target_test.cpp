/*
 * Plays enemies against the player's automatic targeting in frames of 0.05 s. Enemies meet two
 * trigger spheres on the player: the wide one supplies candidates, the narrow one the enemies that
 * are bitten. The targeting puts a coloured reticle on a candidate for a short window, and a
 * button whose number equals the colour's index locks that enemy into a pool of at most three.
 * Later fixtures add a gun that shoots what the targeting holds and check the glow of a chosen
 * enemy. The helpers for input and waiting step the runtime themselves, so calling them uses up
 * window time.
 */
#include "action/auto_target.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <string>
#include <vector>

#include "action/actors/quarn_damage_dealer.h"
#include "action/auto_target_weapon.h"
#include "action/targetable.h"
#include "action/targeting_controls.h"
#include "action/trigger_collision_game_event.h"
#include "action/weapon_shooter.h"
#include "engine/anim/animator.h"
#include "engine/core/member_table.h"
#include "engine/core/object.h"
#include "engine/core/tags.h"
#include "engine/fx/material.h"
#include "engine/fx/skinned_mesh_renderer.h"
#include "engine/fx/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/events/actor_events.h"
#include "foundation/events/game_events.h"
#include "foundation/timers/target_marker.h"
#include "game/input/input_controller.h"
#include "tests/action/actors/actor_fixture.h"

namespace action_testing {
namespace {

using SolvaneGames::AutoTarget;
using SolvaneGames::Events::GameEvents;
using Type = KORVEX::Actors::QuarnActor::ActorType;

// Hears the message a dragged enemy gets.
class DragListener : public engine::Behaviour {
  ENGINE_COMPONENT(DragListener)

 public:
  static void RegisterMembers(engine::MemberTable& table) {
    table.RegisterMessage("AddedToDamagePool", &DragListener::Added);
  }
  void Added() { ++added; }
  int added = 0;
};

class AutoTargetTest : public ActorTest {
 protected:
  static constexpr double kFrame = 0.05;

  AutoTargetTest() {
    runtime.SetFrameStep(kFrame);
    engine::Tags::Add("Enemy");
    engine::CreateObject("Input").AddComponent<SolvaneGames::InputController>();
    reticle = engine::CreateTemplate("Reticle", [](engine::SceneObject& root) {
      auto& inner = engine::CreateObject("Inner", root.transform());
      inner.AddComponent<engine::SpriteRenderer>();
      auto& outer = engine::CreateObject("Outer", root.transform());
      outer.AddComponent<engine::SpriteRenderer>();
      outer.AddComponent<engine::Animator>();
      outer.SetActive(false);
      auto& marker = root.AddComponent<TargetMarker>();
      marker.innerMarker = inner;
      marker.outerMarker = outer;
    });
    GameEvents::Player::playerAttack.Add([this] { ++attacks; });
    engine::SceneObject& player = engine::CreateObject("PlayerCharacter");
    // The player stays inactive until both triggers and the reticle template are assigned, so the
    // targeting starts with its references in place.
    player.SetActive(false);
    volume = &Trigger(player, "Volume", 10.0f);
    bite = &Trigger(player, "Bite", 2.0f);
    targeting = &player.AddComponent<AutoTarget>();
    targeting->useTargetingReticle = true;
    targeting->reticleColors = {engine::Color::White(), engine::Color::Red(), engine::Color::Blue()};
    targeting->targetReticlePrefab = reticle;
    targeting->volumeTrigger = *volume;
    targeting->attackTrigger = *bite;
    player.SetActive(true);
  }

  // A standalone trigger that reports its contacts on the game's collider channels.
  static engine::Collider& Trigger(engine::SceneObject& player, const char* name, float radius) {
    engine::SceneObject& object = engine::CreateObject(name, player.transform());
    auto& sphere = object.AddComponent<engine::SphereCollider>();
    sphere.SetRadius(radius);
    object.AddComponent<TriggerCollisionGameEvent>();
    return sphere;
  }

  // An enemy actor with a kinematic body at a position, targetable unless asked otherwise.
  QuarnActor& CreateEnemy(const std::string& name, engine::Vector3 at, bool targetable = true,
                          std::shared_ptr<ActorCharacterData> definition = {}) {
    // Without a definition the enemy gets a fresh one under its own name. A test that lists a
    // definition elsewhere, as with dragActors, passes it in so that both places hold the same
    // object.
    return CreateActor(name, Type::NPC, definition ? definition : Definition(name),
                       [&](engine::SceneObject& object, QuarnActor&) {
                         object.SetTag("Enemy");
                         object.transform().SetPosition(at);
                         object.AddComponent<engine::BoxCollider>();
                         object.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
                         if (targetable) object.AddComponent<Targetable>();
                         object.AddComponent<DragListener>();
                       });
  }

  // Steps until a window has just begun on a target (at most two seconds).
  void StepToNewWindow() {
    for (int frame = 0; frame < 40; ++frame) {
      runtime.Step();
      // A window counts as new while no more than one frame of it is spent: with 0.335 s and
      // frames of 0.05 s the time left must exceed about 0.285 s. The 1e-4 absorbs float rounding.
      if (targeting->nearestTarget && targeting->currentReticleTime > targeting->targetWindowTime - kFrame - 1e-4f) {
        return;
      }
    }
    // FAIL leaves this helper but not the test that called it, which goes on with its next line.
    FAIL() << "no window began on a target";
  }

  // Steps until a target is under the reticle with at least a tenth of a second left.
  void StepToTarget() {
    for (int frame = 0; frame < 40; ++frame) {
      // The check comes before the step, so a target already under the reticle costs no time. The
      // tenth of a second covers the frame in which Press delivers the button.
      if (targeting->nearestTarget && targeting->currentReticleTime > 0.1f) return;
      runtime.Step();
    }
    FAIL() << "no target came under the reticle";
  }

  // Holds the button for one frame and releases it for another, so that pressing it again counts
  // as a new press. Together that takes 0.1 s, nearly a third of a window, and the reticle may
  // move on meanwhile.
  void Press(int button) {
    const std::string name = "Button" + std::to_string(button);
    engine::Input::Feed().PressButton(name);
    runtime.Step();
    engine::Input::Feed().ReleaseButton(name);
    runtime.Step();
  }

  // The reticle's sprite colour.
  engine::Color ReticleColor() const {
    return targeting->targetReticle->GetComponentInChildren<engine::SpriteRenderer>(true)->color;
  }

  engine::Ref<engine::SceneObject> reticle;
  engine::Collider* volume = nullptr;
  engine::Collider* bite = nullptr;
  AutoTarget* targeting = nullptr;
  int attacks = 0;
};

TEST_F(AutoTargetTest, TheDefaultThreeColoursLetOnlyButtonsOneAndTwoMatch) {
  CreateEnemy("Orc", {0, 0, 5});
  // Twelve windows sample the choice of colour. Button 3 matches neither index, so nothing locks
  // and the same enemy stays available for the next window.
  for (int window = 0; window < 12; ++window) {
    StepToNewWindow();
    EXPECT_THAT(targeting->currentColorIndex, testing::AnyOf(1, 2));
    EXPECT_EQ(ReticleColor(), targeting->reticleColors[static_cast<std::size_t>(targeting->currentColorIndex)]);
    Press(3);
  }
  EXPECT_EQ(attacks, 0);
  EXPECT_TRUE(targeting->targetPool.empty());
}

TEST_F(AutoTargetTest, AMatchingPressWithinTheWindowCountsOneAttackAndLocks) {
  auto& orc = CreateEnemy("Orc", {0, 0, 5});
  StepToNewWindow();
  runtime.StepFrames(3);  // 0.2 s into the window with the press's own frame
  EXPECT_GT(targeting->currentReticleTime, 0.0f);
  Press(targeting->currentColorIndex);
  EXPECT_EQ(attacks, 1);
  ASSERT_EQ(targeting->targetPool.size(), 1u);
  EXPECT_EQ(targeting->targetPool[0], engine::Ref<QuarnActor>(orc));
}

TEST_F(AutoTargetTest, AWindowRunningOutMovesTheReticleOnWithANewColour) {
  // Both enemies are inside the volume's radius of 10, so distance decides the first choice. Once
  // that window lapses the farther one gets its turn, although the near one is still there.
  auto& near = CreateEnemy("Near", {0, 0, 3});
  auto& far = CreateEnemy("Far", {0, 0, 6});
  StepToNewWindow();
  EXPECT_EQ(targeting->nearestTarget, engine::Ref<QuarnActor>(near));
  EXPECT_EQ(targeting->targetReticle->transform().parent(), engine::Ref<engine::Transform>(near.transform()));
  runtime.StepFrames(8);  // 0.4 s: the window of 0.335 s ran out
  EXPECT_EQ(targeting->nearestTarget, engine::Ref<QuarnActor>(far));
  EXPECT_EQ(targeting->targetReticle->transform().parent(), engine::Ref<engine::Transform>(far.transform()));
  EXPECT_EQ(ReticleColor(), targeting->reticleColors[static_cast<std::size_t>(targeting->currentColorIndex)]);
  EXPECT_EQ(attacks, 0);
  EXPECT_TRUE(targeting->targetPool.empty());
}

TEST_F(AutoTargetTest, AfterThreeLocksPressesDoNothingUntilALockedEnemyDies) {
  std::vector<QuarnActor*> enemies;
  // The four stand at distances 2, 3, 4 and 5, one enemy more than the pool can hold.
  for (int i = 0; i < 4; ++i) enemies.push_back(&CreateEnemy("Orc" + std::to_string(i), {0, 0, 2.0f + i}));
  for (int lock = 0; lock < 3; ++lock) {
    StepToTarget();
    Press(targeting->currentColorIndex);
  }
  ASSERT_EQ(targeting->targetPool.size(), 3u);
  EXPECT_EQ(attacks, 3);
  // Ten frames are 0.5 s, longer than a window, so none from before the third lock can still be
  // open.
  runtime.StepFrames(10);
  for (int button = 1; button <= 3; ++button) Press(button);
  EXPECT_EQ(attacks, 3);
  EXPECT_EQ(targeting->targetPool.size(), 3u);
  EXPECT_FALSE(targeting->nearestTarget);
  EXPECT_TRUE(targeting->targetReticle->transform().Find("Outer")->sceneObject().activeSelf()) << "shown as locked";

  // The event alone frees the lock; the object stays in the scene. At distance 2 the dead enemy
  // would be the nearest, yet the choice falls on the fourth, which is neither dead nor locked.
  ActorEvents::actorKilled.Raise(*enemies[0], {});
  StepToTarget();
  EXPECT_EQ(targeting->nearestTarget, engine::Ref<QuarnActor>(*enemies[3]));
  Press(targeting->currentColorIndex);
  EXPECT_EQ(attacks, 4);
  EXPECT_EQ(targeting->targetPool.size(), 3u);
}

TEST_F(AutoTargetTest, EqualDistancesChooseTheEarlierCandidate) {
  // With the volume off, contacts do not refill targetsPool, so the order written by hand below is
  // the order searched.
  targeting->volumeTrigger->SetEnabled(false);
  auto& left = CreateEnemy("Left", {-4, 0, 0});
  auto& right = CreateEnemy("Right", {4, 0, 0});
  for (auto* first : {&left, &right}) {
    // Both enemies are 4 away. Trying each order makes a preference for one side, or for the enemy
    // created first, fail one of the passes.
    QuarnActor* second = first == &left ? &right : &left;
    SCOPED_TRACE(first->name());
    targeting->nearestTarget = {};
    targeting->targetsPool = {*first, *second};
    // A negative time marks the window as over, which makes the next frame choose again.
    targeting->currentReticleTime = -1.0f;
    runtime.Step();
    EXPECT_EQ(targeting->nearestTarget, engine::Ref<QuarnActor>(*first));
  }
}

TEST_F(AutoTargetTest, AnEnemyWithoutTargetableIsBittenButNeverACandidate) {
  const auto dragged = Definition("Crab");
  targeting->dragActors = {dragged};
  // At distance 1 the crab is inside both spheres, so it is the lack of Targetable, not its place,
  // that keeps it out of targetsPool.
  auto& crab = CreateEnemy("Crab", {0, 0, 1}, false, dragged);
  engine::SceneObject& stray = engine::CreateObject("Stray");
  stray.SetTag("Enemy");
  stray.transform().SetPosition({1, 0, 0});
  stray.AddComponent<engine::BoxCollider>();
  stray.AddComponent<engine::Rigidbody>().SetIsKinematic(true);
  runtime.StepFrames(10);

  EXPECT_EQ(targeting->attackPool, std::vector<engine::Ref<QuarnActor>>{crab});
  EXPECT_TRUE(targeting->targetsPool.empty());
  EXPECT_FALSE(targeting->nearestTarget);
  EXPECT_EQ(crab.transform().parent(), engine::Ref<engine::Transform>(bite->transform())) << "a dragged kind";
  EXPECT_TRUE(crab.GetComponent<engine::Rigidbody>()->isKinematic());
  // Ten frames of contact still give one message, so the drag happens once and is not repeated
  // while the enemy stays in the trigger.
  EXPECT_EQ(crab.GetComponent<DragListener>()->added, 1);
  const auto errors = TakeErrors();
  // Each also passes on an empty list, so the presence of errors has to be checked first. Their
  // number is left open.
  ASSERT_FALSE(errors.empty());
  EXPECT_THAT(errors, testing::Each(testing::Eq("Could not locate QuarnActor for Stray")));
}

TEST_F(AutoTargetTest, AnEnemyLeavingTheVolumeUnderTheReticleClearsTheChoiceAtOnce) {
  auto& orc = CreateEnemy("Orc", {0, 0, 5});
  StepToNewWindow();
  // Moving from 5 to 40 takes the enemy past the radius of 10 while its window is still running.
  orc.transform().SetPosition({0, 0, 40});
  runtime.Step();
  EXPECT_FALSE(targeting->nearestTarget);
  EXPECT_TRUE(targeting->targetsPool.empty());
  EXPECT_EQ(targeting->currentNearest, engine::Vector3(0.0f));
}

TEST_F(AutoTargetTest, AKilledTargetsCorpseIsNeverLocked) {
  auto& orc = CreateEnemy("Orc", {0, 0, 5});
  StepToNewWindow();
  const int color = targeting->currentColorIndex;
  // Kept from before the kill, because targetReticle may name another object later. The reticle is
  // a child of the enemy it marks; once it is destroyed this reference tests false.
  const engine::Ref<engine::SceneObject> shown = targeting->targetReticle;
  ActorEvents::actorKilled.Raise(orc, {});
  EXPECT_FALSE(targeting->nearestTarget);
  // Twelve presses span 1.2 s, more than three windows, in the colour that matched before the
  // kill. The enemy still stands inside the volume, so by position alone it could be chosen again.
  for (int frame = 0; frame < 12; ++frame) Press(color);
  EXPECT_EQ(attacks, 0);
  EXPECT_TRUE(targeting->targetPool.empty());
  EXPECT_FALSE(shown) << "the reticle on it went";
}

TEST_F(AutoTargetTest, WithLineOfSightRequiredACandidateBehindAWallIsNotTaken) {
  targeting->requireLineOfSight = true;
  // A mask of -1 has every bit set, so the sight check meets all layers, the wall's included.
  targeting->layerMask = -1;
  targeting->volumeTrigger->SetEnabled(false);
  auto& hidden = CreateEnemy("Hidden", {0, 0, 6});
  auto& seen = CreateEnemy("Seen", {6, 0, 0});
  engine::SceneObject& wall = engine::CreateObject("Wall");
  wall.transform().SetPosition({0, 0, 3});
  // The wall covers x from -2 to 2 and z from 2.5 to 3.5. It crosses the line to (0, 0, 6) and
  // leaves the line to (6, 0, 0) clear.
  wall.AddComponent<engine::BoxCollider>().SetSize({4, 4, 1});
  runtime.Step();
  // Both are 6 away and the hidden one is listed first, so without the sight check the tie would
  // go to it.
  targeting->targetsPool = {hidden, seen};
  targeting->currentReticleTime = -1.0f;
  runtime.Step();
  EXPECT_EQ(targeting->nearestTarget, engine::Ref<QuarnActor>(seen));
}

// The player's gun beside the targeting: fire presses shoot the enemy the targeting holds.
class AutoTargetWeaponTest : public AutoTargetTest {
 protected:
  AutoTargetWeaponTest() {
    engine::SceneObject& gunObject = engine::CreateObject("Gun", targeting->transform());
    gun = &gunObject.AddComponent<WeaponShooter>();
    hit = &engine::CreateObject("Impact", gunObject.transform()).AddComponent<KORVEX::Actors::QuarnDamageDealer>();
    // Contact damage is off, so health falls through the gun's shots. The range {7, 8} yields 7
    // because its upper end is left out: 30 becomes 23, then 16.
    hit->dealDamageOnEnter = false;
    hit->damageRange = {7, 8};
    auto& aim = gunObject.AddComponent<SolvaneGames::AutoTargetWeapon>();
    aim.autoTarget = *targeting;
    aim.weaponShooter = *gun;
    aim.dealer = *hit;
  }

  WeaponShooter* gun = nullptr;
  KORVEX::Actors::QuarnDamageDealer* hit = nullptr;
};

TEST_F(AutoTargetWeaponTest, APressShootsTheLockedEnemyFirstThenTheOneUnderTheReticle) {
  auto& locked = CreateEnemy("Locked", {0, 0, 3}, true, Definition("Locked", 30.0f));
  auto& other = CreateEnemy("Other", {0, 0, 6}, true, Definition("Other", 30.0f));
  StepToTarget();
  Press(targeting->currentColorIndex);
  ASSERT_EQ(targeting->targetPool.size(), 1u);
  EXPECT_EQ(locked.character->health, 23.0f) << "the press that locked it also shot it";
  EXPECT_EQ(other.character->health, 30.0f);
  // A dot product above 0.9 allows about 26 degrees between the gun's direction and +z.
  EXPECT_GT(glm::dot(gun->transform().forward(), glm::vec3(0, 0, 1)), 0.9f) << "the gun turned toward it";

  // Button 3 matches no colour, so it pulls the trigger without locking a second enemy.
  Press(3);
  EXPECT_EQ(locked.character->health, 23.0f) << "the weapon is still reloading";
  runtime.AdvanceSeconds(0.3);
  Press(3);
  EXPECT_EQ(locked.character->health, 16.0f) << "a press of any fire button shoots the locked one";

  // The lock is released by the event while the actor still exists; the object is destroyed after
  // that.
  ActorEvents::actorKilled.Raise(locked, {});
  engine::Destroy(locked.sceneObject());
  runtime.AdvanceSeconds(0.3);
  StepToTarget();
  Press(3);
  EXPECT_EQ(other.character->health, 23.0f) << "with nothing locked, the one under the reticle";
}

TEST_F(AutoTargetWeaponTest, AFallenCharacterHoldsItsFireUntilItIsBack) {
  auto& enemy = CreateEnemy("Enemy", {0, 0, 3}, true, Definition("Enemy", 30.0f));
  auto& holder = targeting->sceneObject().AddComponent<QuarnActor>();
  holder.actorType = Type::PlayerCharacter;
  StepToTarget();
  holder.readinessState = QuarnActor::ReadinessStates::Dead;
  Press(targeting->currentColorIndex);
  EXPECT_EQ(enemy.character->health, 30.0f);
  // Firing clears readyToFire, so a true value shows that no shot left the gun, not merely that
  // one missed.
  EXPECT_TRUE(gun->readyToFire);
  holder.readinessState = QuarnActor::ReadinessStates::Alert;
  Press(3);
  EXPECT_EQ(enemy.character->health, 23.0f);
}

TEST_F(AutoTargetWeaponTest, APressWithoutAnEnemyFiresNothing) {
  Press(1);
  Press(2);
  EXPECT_TRUE(gun->readyToFire);
}

class TargetableTest : public ActorTest {};

TEST_F(TargetableTest, ATargetFlashesUpToTheGradientsEndAndFadesBackWhenAnotherIsNamed) {
  runtime.SetFrameStep(0.25);
  engine::SceneObject& object = engine::CreateObject("Orc");
  object.SetActive(false);
  auto material = std::make_shared<engine::Material>("Skin");
  engine::CreateObject("Body", object.transform())
      .AddComponent<engine::SkinnedMeshRenderer>()
      .SetSharedMaterial(material);
  auto& targetable = object.AddComponent<Targetable>();
  targetable.activeGradient.SetKeys({{engine::Color::Black(), 0.0f}, {engine::Color::White(), 1.0f}}, {{1.0f, 0.0f}});
  object.SetActive(true);
  // The targetable works on the very material the renderer shares, so the glow can be read from
  // the test's own pointer.
  EXPECT_EQ(targetable.material(), material);
  const auto emission = [&] { return material->GetColor("_EmissionColor").r; };
  runtime.Step();

  // Naming the target sets the flag at once, while the emission waits for the next frame.
  GameEvents::Gameplay::playerTargetChanged.Raise(object.transform());
  EXPECT_TRUE(targetable.isActiveTarget());
  EXPECT_FLOAT_EQ(emission(), 0.0f);
  std::vector<float> seen;
  // A frame moves 0.25 along the gradient from black at 0 to white at 1, and the position stops at
  // 1. Quarters are exact in binary, so the floats are compared without tolerance.
  for (int frame = 0; frame < 6; ++frame) {
    runtime.Step();
    seen.push_back(emission());
  }
  EXPECT_EQ(seen, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f, 1.0f, 1.0f}));

  GameEvents::Gameplay::playerTargetChanged.Raise(engine::CreateObject("Other").transform());
  EXPECT_FALSE(targetable.isActiveTarget());
  // Six frames are 1.5 s, longer than the full second of fading, so this also shows that the
  // position stops at 0.
  runtime.StepFrames(6);
  EXPECT_FLOAT_EQ(emission(), 0.0f);
}

TEST_F(TargetableTest, TheNextTargetButtonPaintsItsImageOrDisablesItselfWithoutAButton) {
  engine::SceneObject& withButton = engine::CreateObject("Next");
  auto& image = withButton.AddComponent<engine::Image>();
  withButton.AddComponent<engine::Button>();
  auto& next = withButton.AddComponent<NextTargetButton>();
  next.targetImage = image;
  engine::SceneObject& bare = engine::CreateObject("Bare");
  bare.AddComponent<engine::Image>();
  auto& lonely = bare.AddComponent<NextTargetButton>();
  runtime.StepFrames(2);
  EXPECT_EQ(image.color, engine::Color(1, 0, 1, 1));
  EXPECT_TRUE(next.enabled());
  EXPECT_FALSE(lonely.enabled());
}

}  // namespace
}  // namespace action_testing
