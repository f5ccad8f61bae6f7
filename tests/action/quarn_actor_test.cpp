/*
 * Checks how an actor is found from a transform, how a layer is tested against a mask, and how
 * actors react to start, death and scoring through events. The player tests fill an inactive
 * object from a definition, activate it and run a frame; from then on they work with `character`,
 * the actor's own copy, and not with the definition. Kills are raised with the victim first and
 * the killer second.
 */
#include "action/quarn_actor.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "action/actor_character_data.h"
#include "action/layer_extensions.h"
#include "engine/core/instantiate.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "foundation/events/actor_events.h"
#include "foundation/events/game_events.h"
#include "game/managers/player_manager.h"
#include "tests/support/engine_test.h"

namespace {

using KORVEX::Actors::ActorCharacterData;
using KORVEX::Actors::QuarnActor;
using SolvaneGames::Events::GameEvents;

class QuarnActorTest : public test_support::EngineTest {
 protected:
  engine::SceneObject& Child(engine::SceneObject& parent, const char* name) {
    engine::SceneObject& child = engine::CreateObject(name);
    child.transform().SetParent(&parent.transform());
    return child;
  }
  engine::Ref<QuarnActor> Find(engine::SceneObject& object) {
    return QuarnActor::FindActorForTransform(&object.transform());
  }
};

TEST_F(QuarnActorTest, FindActorPrefersOwnObjectThenActiveChildrenDepthFirst) {
  engine::SceneObject& root = engine::CreateObject("Root");
  // The inactive child comes first among its siblings, so it would be found first if inactive
  // objects were searched.
  engine::SceneObject& inactive = Child(root, "Inactive");
  inactive.AddComponent<QuarnActor>();
  inactive.SetActive(false);
  engine::SceneObject& branch = Child(root, "Branch");
  // Deep is further from the root than Later but lies in an earlier branch. Finding it tells a
  // depth-first search from one that goes level by level.
  auto& deep = Child(branch, "Deep").AddComponent<QuarnActor>();
  auto& later = Child(root, "Later").AddComponent<QuarnActor>();

  EXPECT_EQ(Find(root), engine::Ref<QuarnActor>(deep));
  // The root's own actor is added last and must still win over those below it.
  auto& own = root.AddComponent<QuarnActor>();
  EXPECT_EQ(Find(root), engine::Ref<QuarnActor>(own));
  // Later has an actor and so has its parent; its own comes first.
  EXPECT_EQ(Find(later.sceneObject()), engine::Ref<QuarnActor>(later));
}

TEST_F(QuarnActorTest, FindActorLooksUpwardOnlyFromAChild) {
  engine::SceneObject& root = engine::CreateObject("Root");
  auto& actor = root.AddComponent<QuarnActor>();
  engine::SceneObject& limb = Child(root, "Limb");
  // An object with no actor, parent or children yields an empty reference, and so does a null
  // transform.
  engine::SceneObject& loner = engine::CreateObject("Loner");

  EXPECT_EQ(Find(limb), engine::Ref<QuarnActor>(actor));
  EXPECT_FALSE(Find(loner));
  EXPECT_FALSE(QuarnActor::FindActorForTransform(nullptr));
}

struct LayerCase {
  std::int32_t mask;
  int layer;
  bool inMask;
};

TEST(LayerExtensionsTest, LayerBitModulo32) {
  // The layer is taken modulo 32: layer 33 tests bit 1, which 0b10 has set, and layer 36 tests bit
  // 4, the one bit missing from ~(1 << 4). INT_MIN has only bit 31 set, so the sign bit must count
  // as a layer like the rest.
  const LayerCase cases[] = {
      {1, 0, true},     {1, 1, false}, {0b100, 2, true}, {INT_MIN, 31, true},
      {0b10, 33, true}, {0, 5, false}, {-1, 17, true},   {~(1 << 4), 36, false},
  };
  for (const auto& [mask, layer, inMask] : cases) {
    EXPECT_EQ(LayerExtensions::IsLayerInMask(mask, layer), inMask) << "mask " << mask << " layer " << layer;
  }
}

class PlayerActorTest : public QuarnActorTest {
 protected:
  QuarnActor& CreatePlayer(int extraLives) {
    engine::SceneObject& object = engine::CreateObject("Player");
    // Activation alone already makes the player known to the manager, so the type and definition
    // have to be in place before it.
    object.SetActive(false);
    auto& player = object.AddComponent<QuarnActor>();
    player.actorType = QuarnActor::ActorType::PlayerCharacter;
    player.removeTime = 2.0f;
    player.invokeNewLevelEventOnStart = true;
    player.characterDefinition = std::make_shared<ActorCharacterData>();
    player.characterDefinition->name = "Hero";
    player.characterDefinition->level = 3;
    player.characterDefinition->extraLives = extraLives;
    player.characterDefinition->maxHealth = 80;
    object.SetActive(true);
    return player;
  }
};

TEST_F(PlayerActorTest, StartsByAskingForItsDataThenRegistersOnAFreshCopy) {
  // The manager has to exist before the player is activated, because its reference is checked
  // before the first frame.
  auto& playerManager = engine::CreateObject("_PlayerManager").AddComponent<SolvaneGames::Managers::PlayerManager>();
  std::vector<std::string> order;
  // The listeners go in before the player is made, or its start-up events could be missed.
  ActorEvents::loadCharacterData.Add([&](engine::Ref<QuarnActor>) { order.push_back("load"); });
  ActorEvents::registerPlayer.Add([&](engine::Ref<QuarnActor> actor) {
    // The longer text is recorded only if the copy exists at this moment and points back to its
    // actor, so a registration that comes too early fails the comparison.
    order.push_back(actor->character && actor->character->actor == actor ? "register on own copy" : "register");
  });
  GameEvents::Gameplay::startNewLevel.Add([&](int level) { order.push_back("level " + std::to_string(level)); });

  auto& player = CreatePlayer(1);
  EXPECT_EQ(playerManager.actor, engine::Ref<QuarnActor>(player));
  runtime.Step();

  EXPECT_EQ(order, (std::vector<std::string>{"load", "register on own copy", "level 3"}));
  // A separate object keeps changes made during play, such as lost health or lives, out of the
  // definition.
  EXPECT_NE(player.character, player.characterDefinition);
}

TEST_F(PlayerActorTest, DeathWithALifeLeftRespawnsAfterTheRemoveTime) {
  auto& player = CreatePlayer(1);
  runtime.Step();
  // Health is set to 0 so that the return to the maximum of 80 can be seen after the respawn.
  player.character->health = 0;
  int deaths = 0;
  int gameOvers = 0;
  std::vector<int> respawns;
  GameEvents::Player::playerKilled.Add([&] { ++deaths; });
  GameEvents::Gameplay::gameOver.Add([&] { ++gameOvers; });
  GameEvents::Gameplay::localPlayerRespawn.Add([&](int id) { respawns.push_back(id); });

  ActorEvents::actorKilled.Raise(&player, nullptr);
  // The remove time is 2 s: nothing may happen by 1.5 s, and by 2.5 s the respawn must have come.
  runtime.AdvanceSeconds(1.5);
  EXPECT_TRUE(respawns.empty());
  runtime.AdvanceSeconds(1.0);

  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(gameOvers, 0);
  // The event carries the instance id of the player's object. The respawn uses up the one extra
  // life, 1 to 0, and so no game over is raised.
  EXPECT_EQ(respawns, std::vector<int>{player.sceneObject().GetInstanceID()});
  EXPECT_EQ(player.character->extraLives, 0);
  EXPECT_EQ(player.character->health, 80);
}

TEST_F(QuarnActorTest, ComputerActorKilledByThePlayerScoresItsExperience) {
  auto& player = engine::CreateObject("Player").AddComponent<QuarnActor>();
  player.actorType = QuarnActor::ActorType::PlayerCharacter;
  auto& enemy = engine::CreateObject("Enemy").AddComponent<QuarnActor>();
  // No frame runs in this test, so the character is set by hand instead of being copied at start.
  enemy.character = std::make_shared<ActorCharacterData>();
  enemy.character->experience = 15;
  std::vector<int> scores;
  GameEvents::Player::scoreIncrease.Add([&](int points) { scores.push_back(points); });

  ActorEvents::actorKilled.Raise(&enemy, &player);
  // The same victim without a killer must score nothing, which leaves a single 15 in the list.
  ActorEvents::actorKilled.Raise(&enemy, nullptr);

  EXPECT_EQ(scores, std::vector<int>{15});
}

}  // namespace
