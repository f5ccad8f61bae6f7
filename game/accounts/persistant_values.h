#pragma once

#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"

namespace SolvaneGames::Managers {
class PlayerManager;
}
class UserManager;

// A few account values of the social panel in the backend user's custom data, and the aim
// sensitivity in local preferences. The balance is the player manager's: it is read from it
// and never written here ("Coins" belongs to the profile). Only a signed-in player who is not
// the guest has a record to read or write; without a login manager nothing is.
class PersistantValues : public engine::Behaviour {
  ENGINE_COMPONENT(PersistantValues)

 public:
  std::int32_t PlayerAccountBalance = 0;
  std::int32_t ActiveLines = 15;
  std::int32_t BetPerLine = 10;
  std::int32_t CurrentPlayRound = 1;
  bool ShowBloodSpray = true;
  bool ShowScreenSpatter = true;
  // -1 until loaded.
  std::int32_t AimSensitivity = -1;

  void Awake() override;
  void Start() override;

  void LoadPlayerPrefs();
  void SavePlayerPrefs();
  void GetAccountData();
  // Writes the keys, saves the user (its reply only logs) and posts the social panel's score.
  void SaveAccountData();
  // Removes every key of the device's local preferences.
  void DeletePlayerPrefs();

 private:
  bool HasAccountRecord() const;

  engine::Ref<SolvaneGames::Managers::PlayerManager> playerManager_;
  engine::Ref<UserManager> userManager_;
};
