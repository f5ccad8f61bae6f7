#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "backend/drennic_manager.h"
#include "backend/drennic_settings.h"
#include "backend/json/json_value.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/managers/player_manager.h"
#include "game/managers/user_manager.h"
#include "game/player_info.h"
#include "tests/support/engine_test.h"
#include "tests/support/peers_test.h"

namespace game_test {

// The persistent manager object (profile, player manager, login manager) beside the backend
// client, against the loopback backend. Accounts are made on the backend with the record a
// test needs; signing in goes through the client like a player's login.
class ProfileTest : public test_support::PeersEngineTest {
 protected:
  static constexpr const char* kGuestName = "Guest";
  static constexpr const char* kPassword = "secret-1";

  ProfileTest();
  ~ProfileTest() override;

  // A new account holding `record` as its custom data.
  void CreateAccount(const std::string& userName, const Drennic::JsonTable& record = {});
  // Signs in as the backend's local user and loads the profile from its record.
  void SignIn(const std::string& userName, const std::string& password = kPassword);
  void SignOut();
  // The custom data the backend holds for the account.
  nlohmann::json StoredRecord(const std::string& userName);
  // How many account saves reached the backend.
  std::size_t SavesSent();
  // Runs frames until the profile's pending save is answered.
  void AwaitSave();
  Drennic::DrennicSettings settings;
  SolvaneGames::PlayerInfo* profile = nullptr;
  SolvaneGames::Managers::PlayerManager* playerManager = nullptr;
  UserManager* userManager = nullptr;
};

}  // namespace game_test
