#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "backend/drennic_settings.h"
#include "game/managers/player_manager.h"
#include "game/managers/user_manager.h"
#include "game/player_info.h"
#include "game/rewards/reward_system_listener.h"
#include "tests/support/engine_test.h"
#include "tools/peers/server/request_log.h"

namespace game_test {

// The backend client and the loopback rewards service; the persistent object of the signed-in
// player (player manager, profile, login manager and the rewards client) is made by the test.
// Frames are 0.1 s long.
class RewardsTest : public test_support::PeersEngineTest {
 protected:
  static constexpr const char* kGuestName = "Guest";
  static constexpr const char* kGameId = "casino-test";

  RewardsTest();

  // A new run of the game: a fresh runtime with its backend client, frames of 0.1 s.
  void RestartGame();

  // The persistent object with its client pointed at the peers.
  RewardSystemListener& CreateClient();
  // A backend account holding `record` as its custom data (the guest's is there already);
  // answers its id.
  std::int64_t CreateAccount(const std::string& userName, const nlohmann::json& record = nlohmann::json::object());
  // Signs in as the backend's local user and loads the profile, as the login does.
  void SignIn(const std::string& userName);
  void SignOut();
  // Steps until the client follows the account with that id.
  void AwaitFollowed(std::int64_t id);
  // Steps until no request of the runtime is in flight.
  void AwaitRequests();
  // Plays that many seconds of game time, letting each frame's requests complete before the
  // next frame, as a player's device would over that time.
  void PlayFor(double seconds);
  std::vector<peers::RecordedRequest> PointsRequests();

  void StartBackendClient();

  Drennic::DrennicSettings settings;
  RewardSystemListener* client = nullptr;
  SolvaneGames::Managers::PlayerManager* playerManager = nullptr;
  SolvaneGames::PlayerInfo* profile = nullptr;
};

}  // namespace game_test
