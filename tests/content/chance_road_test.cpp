// A kill pays a chance game, from end to end over real loopback HTTP: the player's hit kills an
// NPC, whose rewards pay and ask twice for a chance game; the scene's trigger spins the game's
// machine for free, its relay fetches the result from the random-number service, and the win
// counts up into the balance.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "action/actor_character_data.h"
#include "action/actors/quarn_damage_dealer.h"
#include "action/kill_rewards.h"
#include "action/quarn_actor.h"
#include "action/quarn_damage_handler.h"
#include "casino/slots/chance_trigger_observer_event.h"
#include "casino/slots/slot.h"
#include "casino/slots/slot_credits.h"
#include "casino/slots/solvane_games_rng_provider.h"
#include "content/build_list.h"
#include "content/scenes/game_chance_games.h"
#include "content/scenes/game_slot_machine.h"
#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/core/scene_manager.h"
#include "engine/storage/preferences.h"
#include "foundation/events/actor_events.h"
#include "foundation/events/game_events.h"
#include "game/managers/player_manager.h"
#include "game/player_info.h"
#include "tests/action/actors/actor_fixture.h"
#include "tests/support/engine_test.h"
#include "tests/support/step_until.h"

namespace {

using KORVEX::Actors::QuarnActor;
using peers::RandomNumberService;
using SolvaneGames::Events::GameEvents;
using ::testing::ElementsAre;

// Bars across the middle row, grapes, melons and bells around them, and on no other line three of
// a kind: one line of five bars, paying 270 per credit of bet per line.
constexpr const char* kBarsAcross = "[[4,7,5],[5,7,6],[6,7,4],[4,7,5],[5,7,6]]";
// The parsed form of kBarsAcross, used to check what the slot ends up holding. Each inner triple
// is one reel from top to bottom, so the middle row reads 7, 7, 7, 7, 7. The two constants must be
// changed together.
const SlotGrid kServed{{4, 7, 5}, {5, 7, 6}, {6, 7, 4}, {4, 7, 5}, {5, 7, 6}};

// Puts a player, an NPC with kill rewards, a player profile and the slot machine into one scene,
// and logs the events that pass between them as short strings. Tests can then check which payments
// happened and also their order.
class ChanceRoadTest : public action_testing::ActorTestOn<test_support::PeersEngineTest> {
 protected:
  void SetUp() override {
    // The provider gets the loopback address before the machine is built, so that no spin can go
    // out to another one.
    SolvaneGamesRNGProvider::Configure({.baseAddress = peers.Url(RandomNumberService::kBase)});
    // Replaces the service's reply for the grid path with a fixed body, which makes the win
    // predictable.
    peers.server().SetFault(std::string(RandomNumberService::kGridPath), peers::PeerFault::Body(kBarsAcross));
    engine::SceneObject& managers = engine::CreateObject("_PlayerManagers");
    manager = &managers.AddComponent<SolvaneGames::Managers::PlayerManager>();
    profile = &managers.AddComponent<SolvaneGames::PlayerInfo>();
    profile->credits = 1000;
    // Each listener appends one entry to the same log. A paid spin would show up as a "bet" entry,
    // so its absence from an expected list shows that the spin was free.
    GameEvents::Player::playerCreditsIncrease.Add([this](int n) { raised.push_back("credits " + std::to_string(n)); });
    GameEvents::Player::playerCreditsDecrease.Add([this](int n) { raised.push_back("bet " + std::to_string(n)); });
    GameEvents::Gameplay::increaseActionEarnings.Add(
        [this](int n) { raised.push_back("earnings " + std::to_string(n)); });
    GameEvents::Gameplay::increaseEnemyKills.Add([this] { raised.push_back("kill"); });
    GameEvents::Player::scoreIncrease.Add([this](int n) { raised.push_back("score " + std::to_string(n)); });
    GameEvents::Chance::triggerChanceGame.Add([this] { raised.push_back("chance"); });
    // The killer may be null and is then logged as an empty name, while the victim is dereferenced
    // unchecked.
    ActorEvents::actorKilled.Add([this](engine::Ref<QuarnActor> victim, engine::Ref<QuarnActor> killer) {
      raised.push_back("killed " + victim->sceneObject().name() + " by " +
                       (killer ? killer->sceneObject().name() : ""));
    });

    player = &CreateActor("Hero", QuarnActor::ActorType::PlayerCharacter, Definition("Hero"));
    // The rewards pay in the order in which they are added here, and the test's expected event
    // list relies on that order.
    npc = &CreateActor("Brute", QuarnActor::ActorType::NPC, Definition("Brute"),
                       [](engine::SceneObject& object, QuarnActor&) {
                         object.AddComponent<IncreasePlayerCurrency>();
                         object.AddComponent<IncreaseEnemyKills>();
                         object.AddComponent<IncreasePlayerScore>();
                         object.AddComponent<SpinSlotsOnDeath>();
                       });
    // With a resistance of 1 a hit of 300 lands as 150. The experience of 25 becomes the first
    // part of the score, before the 100 of the kill reward.
    npc->characterDefinition->resistance = 1;
    npc->characterDefinition->experience = 25;
    slot = &content::BuildGameSlotMachine();
    engine::Scene scene = engine::SceneManager::GetActiveScene();
    // The trigger is bound to an existing slot, so the machine has to be built first.
    trigger = &content::BindChanceGames(scene, *slot);
    runtime.Step();
  }
  void TearDown() override { engine::Preferences::Close(); }

  // Hands over the log and leaves it empty, so each call returns just the events since the
  // previous one.
  std::vector<std::string> Raised() { return std::exchange(raised, {}); }

  // Non-owning pointers to objects and components of the scene, filled in by SetUp.
  SolvaneGames::Managers::PlayerManager* manager = nullptr;
  SolvaneGames::PlayerInfo* profile = nullptr;
  QuarnActor* player = nullptr;
  QuarnActor* npc = nullptr;
  Slot* slot = nullptr;
  SolvaneGames::ChanceTriggerObserverEvent* trigger = nullptr;
  std::vector<std::string> raised;
};

TEST_F(ChanceRoadTest, AKillPaysAndSpinsTheMachineOnTheServedResultIntoTheBalance) {
  // The player's sword: 300 before the brute's resistance of 1 halves it.
  engine::SceneObject& sword = engine::CreateObject("Sword");
  auto& dealer = sword.AddComponent<KORVEX::Actors::QuarnDamageDealer>();
  dealer.damageType = SolvaneGames::DamageType::Slash;
  // The range is one wide so that the roll cannot disturb the exact amounts checked below.
  dealer.damageRange = {300, 301};
  // The owner is what credits the kill to the player. The expected "killed ... by ..." entry takes
  // its second name from it.
  dealer.damageInfo->owner = *player;
  // The kill, its rewards and the start of the spin all happen inside this call: the checks up to
  // the wait for the result run without stepping a frame.
  dealer.DealDamageToHandler(npc->damageHandler);

  EXPECT_EQ(dealer.damageInfo->amount, 150);
  EXPECT_EQ(npc->character->health, -50);
  EXPECT_TRUE(npc->isDead());
  // Taking the log here also clears it, so that the later check sees the win's events alone.
  const std::vector<std::string> paid = Raised();
  // The currency reward may be 1 or 2, so the amount is read back and the later balances are
  // derived from it. With 2, the balance after the kill is 1002.
  const int n = profile->actionEarnings;
  ASSERT_TRUE(n == 1 || n == 2) << n;
  // The hub scores the victim's experience for its killer; the rewards pay in their order.
  EXPECT_THAT(paid, ElementsAre("killed " + npc->sceneObject().name() + " by " + player->sceneObject().name(),
                                "score 25", "credits " + std::to_string(n), "earnings " + std::to_string(n), "kill",
                                "score 100", "chance", "chance"));
  const int afterKill = 1000 + n;
  EXPECT_EQ(profile->credits, afterKill) << "the chance game's spin is free";
  EXPECT_EQ(profile->enemyKills, 1);
  // 25 for the experience plus 100 for the kill.
  EXPECT_EQ(profile->score, 125);

  // Two requests, one spin, and the spin waits for the remote result.
  EXPECT_TRUE(trigger->_isTriggered);
  EXPECT_EQ(slot->state, SlotState::spinning);
  EXPECT_TRUE(slot->waitingForResult);
  // The reply comes over real HTTP, so the number of frames it takes is not fixed.
  ASSERT_TRUE(test_support::StepUntil(runtime, [&] { return slot->state != SlotState::spinning; }));
  EXPECT_EQ(peers.server().Requests(std::string(RandomNumberService::kGridPath)).size(), 1u);
  EXPECT_EQ(slot->getResultArray(), kServed);
  EXPECT_FALSE(trigger->_isTriggered) << "released once all wins were computed";

  // The win counts up, then goes into the balance.
  SlotCredits& credits = *slot->GetComponent<SlotCredits>();
  // One winning line at 270 per credit: a bet of 2 per line would give 540.
  const int win = 270 * credits.betPerLine;
  // At this point the win is only queued and the balance has not moved. It is paid once the queue
  // has counted down to zero.
  EXPECT_EQ(credits.queue, win);
  EXPECT_EQ(profile->credits, afterKill);
  ASSERT_TRUE(test_support::StepUntil(runtime, [&] { return credits.queue == 0; }));
  EXPECT_EQ(profile->credits, afterKill + win);
  // The whole win arrives as a single credit event, not one for each step of the count.
  EXPECT_THAT(Raised(), ElementsAre("credits " + std::to_string(win)));

  // The extra seconds give a second spin or a repeated payout time to show itself.
  runtime.AdvanceSeconds(5.0);
  EXPECT_EQ(profile->credits, afterKill + win);
  EXPECT_EQ(manager->credits(), afterKill + win);
  EXPECT_THAT(Raised(), ::testing::IsEmpty()) << "nothing more is paid or asked for";
  EXPECT_EQ(peers.server().Requests(std::string(RandomNumberService::kGridPath)).size(), 1u);
}

// Checks the chance game in the real game scene, with requests raised directly instead of through
// a kill.
class GameSceneChanceTest : public test_support::PeersEngineTest {
 protected:
  void TearDown() override { engine::Preferences::Close(); }
};

TEST_F(GameSceneChanceTest, TheGameScenesChanceRequestsSpinItsMachineForFreeOnTheRemoteResult) {
  // Set before the scene loads, so that its machine asks the loopback service. The reply is not
  // fixed here, which is why the test checks the spin and not a win.
  SolvaneGamesRNGProvider::Configure({.baseAddress = peers.Url(RandomNumberService::kBase)});
  content::RegisterBuildList();
  ASSERT_TRUE(engine::SceneManager::LoadScene(content::kGameScene));
  runtime.StepFrames(2);
  const engine::Ref<engine::SceneObject> machine = engine::Find(content::kGameSlotMachineName);
  ASSERT_TRUE(machine);
  const engine::Ref<Slot> slot = machine->GetComponent<Slot>();
  int bets = 0;
  GameEvents::Player::playerCreditsDecrease.Add([&](int) { ++bets; });

  // Two requests in a row, as one kill raises them. The first starts the spin at once, without a
  // frame in between, and the second must not lead to another request to the service.
  GameEvents::Chance::triggerChanceGame.Raise();
  GameEvents::Chance::triggerChanceGame.Raise();
  EXPECT_EQ(slot->state, SlotState::spinning);
  EXPECT_TRUE(slot->waitingForResult);
  ASSERT_TRUE(test_support::StepUntil(runtime, [&] { return slot->state != SlotState::spinning; }));
  EXPECT_EQ(peers.server().Requests(std::string(RandomNumberService::kGridPath)).size(), 1u) << "one spin";
  EXPECT_EQ(bets, 0);
}

}  // namespace
