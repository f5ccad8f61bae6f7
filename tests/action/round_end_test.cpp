#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "action/actor_character_data.h"
#include "action/damage_info.h"
#include "action/damage_receiver.h"
#include "action/game_over_screen.h"
#include "engine/core/find.h"
#include "engine/core/instantiate.h"
#include "engine/core/runtime.h"
#include "foundation/audio/background_music.h"
#include "foundation/events/game_events.h"
#include "game/managers/player_manager.h"
#include "game/managers/ui_manager.h"
#include "game/player_info.h"
#include "tests/support/engine_test.h"

namespace {

using SolvaneGames::Events::GameEvents;

class RoundEndTest : public test_support::EngineTest {};

TEST_F(RoundEndTest, SummaryClearsTheRoundTakesTheUIDownSavesThenReturnsToPregame) {
  engine::SceneObject& managers = engine::CreateObject("_PlayerManagers");
  auto& profile = managers.AddComponent<SolvaneGames::PlayerInfo>();
  profile.credits = 50;
  profile.enemyKills = 4;
  profile.score = 12;
  managers.AddComponent<SolvaneGames::Managers::PlayerManager>().playerInfo = profile;
  engine::CreateObject("_UIManager").AddComponent<SolvaneGames::Managers::UIManager>();
  engine::SceneObject& music = engine::CreateObject("BGMPlayer");
  music.AddComponent<KORVEX::Audio::BackgroundMusic>().audioSource = music.AddComponent<engine::AudioSource>();
  auto& summary = engine::CreateObject("GameOverScreen").AddComponent<SolvaneGames::GameOverScreen>();
  std::vector<std::string> raised;
  GameEvents::Player::playerCreditsIncrease.Add(
      [&](int amount) { raised.push_back("bonus " + std::to_string(amount)); });
  GameEvents::Player::savePlayerData.Add([&] { raised.push_back("save"); });
  GameEvents::Gameplay::changeGameState.Add([&](GameState state) { raised.push_back(GameStateName(state)); });

  summary.PayBonus(30);
  summary.FinishRound();
  runtime.Step();

  EXPECT_EQ(raised, (std::vector<std::string>{"bonus 30", "save", "PREGAME"}));
  EXPECT_EQ(profile.enemyKills, 0);
  EXPECT_EQ(profile.score, 0);
  EXPECT_EQ(profile.credits, 80) << "the profile applies the bonus";
  EXPECT_FALSE(engine::FindObjectOfType<SolvaneGames::Managers::UIManager>());
  EXPECT_FALSE(engine::FindObjectOfType<KORVEX::Audio::BackgroundMusic>());
}

TEST_F(RoundEndTest, SimpleHealthAnnouncesItsDeathOnce) {
  auto& receiver = engine::CreateObject("Crate").AddComponent<SolvaneGames::DamageReceiver>();
  auto& other = engine::CreateObject("Other").AddComponent<SolvaneGames::DamageReceiver>();
  receiver.health = 10;
  int deaths = 0;
  GameEvents::Player::playerKilled.Add([&] { ++deaths; });
  SolvaneGames::DamageInfo shot(-6, nullptr, nullptr, SolvaneGames::DamageType::Crush, false);

  for (int i = 0; i < 3; ++i) GameEvents::Gameplay::damageDealt.Raise(&receiver, shot);

  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE(receiver.isDead());
  EXPECT_EQ(other.health, 100);
}

}  // namespace
