/*
 * Sends hits to damage handlers, by the damageDealt event or by the TakeDamage message, and checks
 * the health, kills, rewards and sounds that follow. A broadcast reaches bystanders' handlers too,
 * so a record has to name its target. The handler mitigates the amount in the record itself,
 * reactions see the result, and the health loses its absolute size. The effects are there as soon
 * as the call returns; frames are run only to start actors and to let sound clips play on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "action/actors/damage_reactions.h"
#include "action/actors/quarn_audio.h"
#include "action/actors/quarn_damage_dealer.h"
#include "action/kill_rewards.h"
#include "engine/audio/audio_source.h"
#include "engine/core/member_table.h"
#include "foundation/events/actor_events.h"
#include "foundation/events/game_events.h"
#include "game/managers/player_manager.h"
#include "game/player_info.h"
#include "tests/action/actors/actor_fixture.h"

namespace action_testing {
namespace {

using KORVEX::Actors::QuarnAudio;
using KORVEX::Actors::QuarnDamageDealer;
using KORVEX::Actors::QuarnDamageHandler;
using SolvaneGames::DamageInfo;
using SolvaneGames::DamageType;
using SolvaneGames::Events::GameEvents;
using Type = KORVEX::Actors::QuarnActor::ActorType;

// Records the amounts the reactions see, and may change them.
class AmountProbe : public engine::Behaviour, public KORVEX::Actors::I_Damagable {
  ENGINE_COMPONENT(AmountProbe)

 public:
  void OnAttackReceived(DamageInfo& damageInfo) override { seen.push_back(damageInfo.amount); }
  std::vector<int> seen;
};

class DamageHandlerTest : public ActorTest {
 protected:
  // Notes the victim of each kill, so a test can check both who died and that it was reported only
  // once.
  DamageHandlerTest() {
    ActorEvents::actorKilled.Add(
        [this](engine::Ref<QuarnActor> victim, engine::Ref<QuarnActor>) { kills.push_back(victim); });
  }

  // The health given is the actor's maximum as well as its starting value; tests lower the current
  // one afterwards. Components that should be there from the start go in through the build
  // function.
  QuarnActor& CreateStarted(const std::string& name, float health, Type type = Type::NPC,
                            const std::function<void(engine::SceneObject&, QuarnActor&)>& build = {}) {
    QuarnActor& actor = CreateActor(name, type, Definition(name, health), build);
    runtime.Step();
    return actor;
  }

  // The record lives only for this call. Tests that need to look at it afterwards make their own
  // or use a dealer's.
  static void Hit(QuarnActor& target, int amount, DamageType type = DamageType::Crush,
                  const engine::Ref<QuarnActor>& owner = {}) {
    DamageInfo hit(amount, owner, target.damageHandler, type, false);
    ActorEvents::damageDealt.Raise(hit);
  }

  std::vector<engine::Ref<QuarnActor>> kills;
};

TEST_F(DamageHandlerTest, OneBroadcastReachesEveryHandlerButOnlyTheTargetLosesHealth) {
  auto& target = CreateStarted("Target", 100);
  auto& bystander = CreateStarted("Bystander", 100);
  Hit(target, 30);
  EXPECT_EQ(target.character->health, 70);
  EXPECT_EQ(bystander.character->health, 100);
}

TEST_F(DamageHandlerTest, ReactionsSeeTheSignedMitigatedAmountAndTheHealthLosesItsSize) {
  auto& target = CreateStarted("Target", 100, Type::NPC,
                               [](engine::SceneObject& object, QuarnActor&) { object.AddComponent<AmountProbe>(); });
  // A resistance of 3 leaves a quarter: -10 / 4 = -2.5, cut towards zero to -2. The reaction sees
  // the minus sign, but the health still drops, from 100 to 98, so a negative amount does not
  // heal.
  target.character->resistance = 3;
  Hit(target, -10);
  EXPECT_EQ(target.GetComponent<AmountProbe>()->seen, std::vector<int>{-2});
  EXPECT_EQ(target.character->health, 98);
}

TEST_F(DamageHandlerTest, ADeathDealerLeavesMinusTheMaximumHealth) {
  auto& target = CreateStarted("Target", 100);
  // The dealer sends the current health of 40 and the handler adds the maximum of 100. The record
  // ends at 140, and 40 - 140 leaves -100. The change shows in the dealer's own record because the
  // handler writes to the one it was sent.
  target.character->health = 40;
  engine::SceneObject& trap = engine::CreateObject("Trap");
  auto& dealer = trap.AddComponent<QuarnDamageDealer>();
  dealer.damageType = DamageType::Death;
  dealer.DealDamageToHandler(target.damageHandler);
  EXPECT_EQ(dealer.damageInfo->amount, 140);
  EXPECT_EQ(target.character->health, -100);
  EXPECT_EQ(kills, std::vector<engine::Ref<QuarnActor>>{target});
}

// An invincible actor keeps its health, yet the check for a kill still runs on what it has.
struct KillCase {
  float health;
  bool invincible;
  int amount;
  bool killed;
};

TEST_F(DamageHandlerTest, AHitLeavingHealthBelowOneIsAKill) {
  // The limit is 1, not 0: with exactly 1 left an actor lives, with 0.5 it is dead although its
  // health is above zero.
  const KillCase cases[] = {
      {2.0f, false, 1, false},  // exactly 1 left
      {1.5f, false, 1, true},   // 0.5 left
      {0.5f, true, 5, true},    // already below 1, and untouched
      {1.0f, true, 5, false},
  };
  for (const auto& [health, invincible, amount, killed] : cases) {
    SCOPED_TRACE(testing::Message() << health << (invincible ? " invincible" : "") << " - " << amount);
    kills.clear();
    // A fresh actor for each case, as the one before may be dead. Those left in the scene are not
    // struck, since each hit names the new handler.
    auto& target = CreateStarted("Target", 100);
    target.isInvincible = invincible;
    target.character->health = health;
    int damaged = 0;
    target.damageHandler->OnActorDamagedEvent.AddListener([&] { ++damaged; });
    Hit(target, amount);
    // The damaged event comes once for each hit, even when the actor is invincible and loses
    // nothing.
    EXPECT_EQ(damaged, 1);
    EXPECT_EQ(target.character->health, invincible ? health : health - static_cast<float>(amount));
    EXPECT_EQ(kills.size(), killed ? 1u : 0u);
    EXPECT_EQ(target.isDead(), killed);
  }
}

TEST_F(DamageHandlerTest, ADeadActorStruckByMessagePaysNothingMore) {
  engine::SceneObject& managers = engine::CreateObject("_PlayerManagers");
  managers.AddComponent<SolvaneGames::Managers::PlayerManager>();
  managers.AddComponent<SolvaneGames::PlayerInfo>();
  auto& hero = CreateStarted("Hero", 100, Type::PlayerCharacter);
  auto& target = CreateStarted("Target", 100, Type::NPC, [](engine::SceneObject& object, QuarnActor&) {
    object.AddComponent<IncreasePlayerCurrency>();
  });
  std::vector<int> credits;
  GameEvents::Player::playerCreditsIncrease.Add([&](int amount) { credits.push_back(amount); });

  // Five times the health, so one hit kills: 100 - 500 leaves -400, and the reward is paid this
  // first time.
  Hit(target, 500, DamageType::Slash, hero);
  ASSERT_EQ(kills.size(), 1u);
  ASSERT_EQ(credits.size(), 1u);

  DamageInfo blast(50, hero, target.damageHandler, DamageType::Fire, false);
  // The message does not go through the broadcast, so the handler itself has to turn away a hit on
  // a dead actor. If it did not, the health would fall to -450 and a second kill could pay the
  // reward again.
  target.sceneObject().BroadcastMessage("TakeDamage", engine::MessageArgument::Lend(blast));
  EXPECT_EQ(kills.size(), 1u);
  EXPECT_EQ(credits.size(), 1u);
  EXPECT_EQ(target.character->health, -400);
}

TEST_F(DamageHandlerTest, TheMessageHitPassesTheSameGatesAsABroadcast) {
  auto& target = CreateStarted("Target", 100);
  // Owner and target are the same actor, which is what the first gate refuses.
  DamageInfo own(10, target, target.damageHandler, DamageType::Fire, false);
  target.sceneObject().BroadcastMessage("TakeDamage", engine::MessageArgument::Lend(own));
  EXPECT_EQ(target.character->health, 100) << "not from its own actor";
  target.damageHandler->SetEnabled(false);
  // A hit without an owner is valid: once the handler is enabled again this very record takes 10
  // off, so it was the disabled state that stopped it and not the missing owner.
  DamageInfo blast(10, nullptr, target.damageHandler, DamageType::Fire, false);
  target.sceneObject().BroadcastMessage("TakeDamage", engine::MessageArgument::Lend(blast));
  EXPECT_EQ(target.character->health, 100) << "not while disabled";
  target.damageHandler->SetEnabled(true);
  target.sceneObject().BroadcastMessage("TakeDamage", engine::MessageArgument::Lend(blast));
  EXPECT_EQ(target.character->health, 90);
}

class HitSoundTest : public DamageHandlerTest {
 protected:
  HitSoundTest() {
    // With 1000 health the hits of 1 in these tests come nowhere near a kill, so no death gets
    // mixed in with the sounds.
    target = &CreateStarted("Target", 1000, Type::NPC, [this](engine::SceneObject& object, QuarnActor&) {
      object.AddComponent<engine::AudioSource>();
      auto& audio = object.AddComponent<QuarnAudio>();
      audio.hitSounds = Playlist("thud", 0.5f);
      painClips = Playlist("ow", 1.0f);
      // A second pain clip, so that a test can tell a change of clip from a repeat.
      painClips->clips.push_back(std::make_shared<engine::AudioClip>("argh", 1.0f));
      audio.hitPainSounds = painClips;
    });
    // The actor's own source, on which the pain clips play. Hit sounds do not use it: each of them
    // adds a source of its own.
    source = target->GetComponent<engine::AudioSource>().get();
  }

  // Volume and pitch are ranges narrowed to 1, so a clip plays at its normal rate and the times in
  // the tests match its length.
  static QuarnAudio::Playlist Playlist(const char* clip, float seconds) {
    auto playlist = std::make_shared<KORVEX::Audio::AudioClipPlaylist>();
    playlist->volume = {1.0f, 1.0f};
    playlist->pitch = {1.0f, 1.0f};
    playlist->clips.push_back(std::make_shared<engine::AudioClip>(clip, seconds));
    return playlist;
  }

  QuarnActor* target = nullptr;
  engine::AudioSource* source = nullptr;
  QuarnAudio::Playlist painClips;
};

TEST_F(HitSoundTest, OnlyCrushPierceAndSlashMakeHitSounds) {
  const std::pair<DamageType, bool> cases[] = {
      {DamageType::Acid, false}, {DamageType::Bleed, false},  {DamageType::Crush, true},  {DamageType::Electric, false},
      {DamageType::Fire, false}, {DamageType::Freeze, false}, {DamageType::Pierce, true}, {DamageType::Slash, true},
  };
  for (const auto& [type, sounds] : cases) {
    SCOPED_TRACE(static_cast<int>(type));
    // Counted anew for each case, because sources added by earlier hits may still be there. One
    // more after the hit means a hit sound was made.
    const std::size_t before = target->GetComponents<engine::AudioSource>().size();
    Hit(*target, 1, type);
    EXPECT_EQ(target->GetComponents<engine::AudioSource>().size(), before + (sounds ? 1u : 0u));
  }
}

// Past the gate the pain sound is asked for without interrupting, which the playlist refuses
// while the source still plays: a new pain sound comes once the clip is over.
TEST_F(HitSoundTest, APainSoundNeverCutsIntoAPlayingClip) {
  // Fire makes no hit sound, so only the pain sound is at work here.
  Hit(*target, 1, DamageType::Fire);
  ASSERT_TRUE(source->isPlaying());
  const auto first = source->clip;
  runtime.SetFrameStep(0.1);
  runtime.StepFrames(2);
  Hit(*target, 1, DamageType::Fire);
  EXPECT_EQ(source->clip, first) << "0.2 s into a 1 s clip: under the gate of 0.314";
  EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
  // Three more frames bring the clip to 0.5 s. That is past the gate of 0.314 but short of its
  // full second, so only the playing source holds back a new sound.
  runtime.StepFrames(3);
  Hit(*target, 1, DamageType::Fire);
  EXPECT_NEAR(source->time(), 0.5f, 1e-4f) << "past the gate, still playing on";
  // Now 1.2 s since the first hit, so the clip of 1 s has ended and the next hit may start
  // another.
  runtime.StepFrames(7);
  ASSERT_FALSE(source->isPlaying());
  Hit(*target, 1, DamageType::Fire);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NE(source->clip, first) << "the other pain clip, not a repeat";
}

}  // namespace
}  // namespace action_testing
