/*
 * Tests what happens to an actor when it is hit or destroyed: a second application of the damage,
 * a push, a thrown ragdoll and rising damage numbers. The first tests raise the global damageDealt
 * event and let the target respond, while the ragdoll and fly text tests call the reaction
 * directly. Velocities, destruction and expiry show only after the runtime has stepped, so the
 * place of each Step between an action and its check matters. Pushes are compared by direction and
 * not by strength.
 */
#include "action/actors/damage_reactions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "action/actors/fly_text_reaction.h"
#include "action/fly_text.h"
#include "action/ragdoll.h"
#include "engine/anim/animator.h"
#include "engine/core/find.h"
#include "engine/math/vector_math.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
#include "foundation/events/actor_events.h"
#include "tests/action/actors/actor_fixture.h"

namespace action_testing {
namespace {

using KORVEX::Actors::IDeathRagdoll;
using KORVEX::Actors::IDestructible;
using KORVEX::Actors::IFlyText;
using KORVEX::Actors::IKnockback;
using KORVEX::Actors::ITakeDamage;
using SolvaneGames::DamageInfo;
using SolvaneGames::DamageType;
using Type = KORVEX::Actors::QuarnActor::ActorType;

// With gravity off, the velocity after a step comes from the push alone, so its direction can be
// compared with an expected one.
engine::Rigidbody& FloatingBody(engine::SceneObject& object) {
  auto& body = object.AddComponent<engine::Rigidbody>();
  body.SetUseGravity(false);
  return body;
}

// Both vectors are normalized first, so the expected force may be given at whatever scale is
// easiest to derive. Neither may be zero, since a zero vector has no direction.
void ExpectDirection(engine::Vector3 velocity, engine::Vector3 force) {
  const engine::Vector3 direction = engine::Normalized(velocity);
  const engine::Vector3 expected = engine::Normalized(force);
  EXPECT_NEAR(direction.x, expected.x, 1e-4f);
  EXPECT_NEAR(direction.y, expected.y, 1e-4f);
  EXPECT_NEAR(direction.z, expected.z, 1e-4f);
}

class DamageReactionsTest : public ActorTest {
 protected:
  // The step after creation lets the actor start before the test hits it. Reactions are added
  // through build, so they are in place by then.
  QuarnActor& CreateStarted(const std::string& name, float health,
                            const std::function<void(engine::SceneObject&, QuarnActor&)>& build = {}) {
    QuarnActor& actor = CreateActor(name, Type::NPC, Definition(name, health), build);
    runtime.Step();
    return actor;
  }

  // The victim is named by its damageHandler, since the event goes out globally and not to one
  // actor. The default empty owner makes a hit without an attacker.
  static void Hit(QuarnActor& target, int amount, const engine::Ref<QuarnActor>& owner = {}) {
    DamageInfo hit(amount, owner, target.damageHandler, DamageType::Crush, false);
    ActorEvents::damageDealt.Raise(hit);
  }
};

TEST_F(DamageReactionsTest, TakeDamageAppliesAHitOnceMoreAndDestroysBelowOne) {
  auto& target = CreateStarted("Target", 100, [](engine::SceneObject& object, QuarnActor&) {
    object.AddComponent<ITakeDamage>();
    object.AddComponent<IDestructible>();
  });
  // Held as a Ref because the test asks about the object after its destruction, when the plain
  // reference target must no longer be used.
  const engine::Ref<engine::SceneObject> object(target.sceneObject());
  Hit(target, 10);
  // 100 - 10 by the handler - 10 by the reaction = 80. The step that follows must not destroy the
  // object, as 80 is not below 1.
  EXPECT_EQ(target.character->health, 80) << "once by the handler, once by the reaction, never again";
  runtime.Step();
  ASSERT_TRUE(object);
  // A hit of 10 on a health of 8 leaves nothing, so the next step has to remove the object.
  target.character->health = 8;
  Hit(target, 10);
  runtime.Step();
  EXPECT_FALSE(object) << "its own application left the health below 1";
}

TEST_F(DamageReactionsTest, KnockbackPushesAwayFromTheAttackerRaisedByHalfWithoutMovingTheObject) {
  auto& attacker = CreateStarted("Attacker", 100);
  // Seen from here the target at the origin lies in direction (3, 0, 4), which gives the x and z
  // of the expected push. The 0.5 in y is added to that unnormalized offset.
  attacker.transform().SetPosition({-3, 0, -4});
  engine::Rigidbody* body = nullptr;
  auto& target = CreateStarted("Target", 100, [&body](engine::SceneObject& object, QuarnActor&) {
    body = &FloatingBody(object);
    object.AddComponent<IKnockback>().forceToAdd = 10;
  });
  Hit(target, 1, attacker);
  // The push goes through the rigidbody, so the transform is still untouched directly after the
  // hit and the velocity is read only after a step.
  EXPECT_EQ(target.transform().position(), engine::Vector3(0.0f));
  runtime.Step();
  ExpectDirection(body->velocity(), {3, 0.5f, 4});
}

TEST_F(DamageReactionsTest, ADeathRagdollIsThrownAwayFromTheDestroyerAndLiftedThenExpires) {
  const auto ragdoll = engine::CreateTemplate("Ragdoll", [](engine::SceneObject& root) {
    auto& limp = root.AddComponent<Ragdoll>();
    limp.ragdollTarget = FloatingBody(root);
    limp.timeToLive = 2;
  });
  auto& destroyer = CreateStarted("Destroyer", 100);
  destroyer.transform().SetPosition({-3, 0, -4});
  engine::SceneObject& fallen = engine::CreateObject("Fallen");
  auto& reaction = fallen.AddComponent<IDeathRagdoll>();
  reaction.ragdollObject = ragdoll->GetComponent<Ragdoll>();
  reaction.force = 10;
  reaction.lift = 0.5f;

  // The offset from the destroyer is (3, 0, 4), of length 5, so its direction times the force 10
  // is (6, 0, 8). The lift adds 0.5 x 10 = 5 upwards. Without a destroyer there is no direction to
  // throw in and only the lift is left.
  const std::pair<engine::Ref<QuarnActor>, engine::Vector3> cases[] = {
      {destroyer, {6, 5, 8}},
      {nullptr, {0, 5, 0}},
  };
  for (const auto& [by, force] : cases) {
    SCOPED_TRACE(by ? "thrown" : "no destroyer");
    reaction.OnDestruction(by);
    const auto limp = engine::FindObjectOfType<Ragdoll>();
    ASSERT_TRUE(limp);
    runtime.Step();
    ExpectDirection(limp->ragdollTarget->velocity(), force);
    // This runs out the ragdoll's timeToLive of 2. Its removal is also needed by the next case,
    // which looks up a ragdoll by type and must find its own.
    runtime.AdvanceSeconds(2.0);
    runtime.Step();
    EXPECT_FALSE(limp);
  }
}

class FlyTextReactionTest : public DamageReactionsTest {
 protected:
  FlyTextReactionTest() {
    const auto text = engine::CreateTemplate("Damage", [](engine::SceneObject& root) {
      // Starts disabled so that the critical hit test can see the reaction switch it on.
      root.AddComponent<engine::Animator>().SetEnabled(false);
      auto& fly = root.AddComponent<FlyText>();
      // Far longer than the tests run, so no text expires before it is counted.
      fly.duration = 100;
      fly.textMesh = root.AddComponent<engine::RichTextLabel>();
      fly.colorOverTime.SetKeys({{engine::Color::White(), 0.0f}, {engine::Color::White(), 1.0f}}, {{1.0f, 0.0f}});
    });
    engine::SceneObject& object = engine::CreateObject("Target");
    object.transform().SetPosition({1, 2, 3});
    reaction = &object.AddComponent<IFlyText>();
    reaction->flyTextPrefab = text->GetComponent<FlyText>();
    reaction->offset = {0, 1, 0};
    reaction->randomOffset = {0.5f, 0, 0};
  }

  // Drops the leading minus sign. std::stoi stops at a thousands separator, so this works only for
  // amounts below 1,000; the sums here stay within 123.
  static int Shown(const engine::Ref<FlyText>& text) { return std::stoi(text->textMesh->text.substr(1)); }

  IFlyText* reaction = nullptr;
};

TEST_F(FlyTextReactionTest, AtMostMaxPerSecondTextsRiseAndTheHitsBetweenAreSummed) {
  // 40 frames of 0.025 s make one second, with one hit of 3 in each frame. At most 8 texts may
  // appear in that time, and the lower bound of 7 leaves room for where the last interval falls.
  runtime.SetFrameStep(0.025);
  for (int frame = 0; frame < 40; ++frame) {
    KORVEX::Actors::DamageInfo hit(3.0f, nullptr, nullptr, KORVEX::Actors::DamageType::Slashing, false);
    reaction->OnAttackReceived(hit);
    runtime.Step();
  }
  const std::size_t withinTheSecond = engine::FindObjectsOfType<FlyText>().size();
  EXPECT_LE(withinTheSecond, 8u);
  EXPECT_GE(withinTheSecond, 7u);
  // Longer than the 1/8 s between texts, so the last hit gets its own text, which also carries
  // whatever was still waiting to be shown.
  runtime.AdvanceSeconds(0.2);
  KORVEX::Actors::DamageInfo last(3.0f, nullptr, nullptr, KORVEX::Actors::DamageType::Slashing, false);
  reaction->OnAttackReceived(last);

  const auto texts = engine::FindObjectsOfType<FlyText>();
  ASSERT_EQ(texts.size(), withinTheSecond + 1);
  int shown = 0;
  for (const auto& text : texts) shown += Shown(text);
  EXPECT_EQ(shown, 41 * 3) << "nothing lost between texts";
  // The first hit is shown at once and not held back for summing, so it reads 3 and not a larger
  // total.
  EXPECT_EQ(texts[0]->textMesh->text, "-3");
  // Across the offset, then flipped to the other side of it; each rises from there.
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const engine::Vector3 at = texts[i]->transform().position();
    // The target's x of 1 plus or minus the random offset of 0.5, changing sides with each text.
    // The height starts at 2 + 1 = 3 and only grows.
    EXPECT_EQ(at.x, i % 2 == 0 ? 1.5f : 0.5f);
    EXPECT_GE(at.y, 3.0f);
    EXPECT_EQ(at.z, 3.0f);
    EXPECT_EQ(texts[i]->transform().parent(), nullptr);
  }
}

TEST_F(FlyTextReactionTest, ACriticalHitIsEmphasizedAndAnUntypedOneOrTheGameRecordShowsNothing) {
  KORVEX::Actors::DamageInfo untyped(5.0f, nullptr, nullptr, KORVEX::Actors::DamageType::None, true);
  reaction->OnAttackReceived(untyped);
  // This hit has a type and is critical, yet shows nothing: the reaction draws only for the KORVEX
  // kind of DamageInfo, not for the SolvaneGames one.
  DamageInfo game(5, nullptr, nullptr, DamageType::Slash, true);
  reaction->OnAttackReceived(game);
  EXPECT_TRUE(engine::FindObjectsOfType<FlyText>().empty());

  KORVEX::Actors::DamageInfo critical(1234.4f, nullptr, nullptr, KORVEX::Actors::DamageType::Fire, true);
  reaction->OnAttackReceived(critical);
  const auto made = engine::FindObjectOfType<FlyText>();
  ASSERT_TRUE(made);
  // The fraction is rounded away and the thousands are separated, so 1234.4 reads 1,234.
  EXPECT_EQ(made->textMesh->text, "-1,234");
  EXPECT_EQ(made->textMesh->fontSize, 12);
  EXPECT_TRUE(made->GetComponent<engine::Animator>()->enabled());
  runtime.Step();
  // The template's gradient is white, so a text that is still red after a step shows that the
  // gradient itself was changed and does not paint over the hit's colour.
  EXPECT_EQ(made->textMesh->color, engine::Color(1, 0, 0, 1)) << "the gradient takes the colour";
}

}  // namespace
}  // namespace action_testing
