/*
 * Copies a few values between this component and the signed-in user's custom data, with the aim
 * sensitivity kept in local preferences. Loading reads the account first and then the preference;
 * saving writes both and also posts the leaderboard score. Without an account record the account
 * half is skipped and the fields keep their values, while the aim sensitivity still loads and
 * saves.
 */
#include "game/accounts/persistant_values.h"

#include "backend/drennic_manager.h"
#include "backend/json/backend_json_extensions.h"
#include "engine/core/find.h"
#include "engine/core/log.h"
#include "engine/storage/preferences.h"
#include "engine/text/number_parse.h"
#include "game/accounts/social_manager.h"
#include "game/managers/player_manager.h"
#include "game/managers/user_manager.h"

namespace {

constexpr std::string_view kAimSensitivityKey = "AimSens";

// The key's whole number when it reads as one above 0, else the fallback.
std::int32_t PositiveOr(const Drennic::JsonTable& data, std::string_view key, std::int32_t fallback) {
  const Drennic::JsonValue* value = Drennic::FindValue(data, key);
  const std::optional<std::int32_t> number = value ? Drennic::Int32Of(*value) : std::nullopt;
  return number && *number > 0 ? *number : fallback;
}

void ReadFlag(const Drennic::JsonTable& data, std::string_view key, bool& flag) {
  if (const Drennic::JsonValue* value = Drennic::FindValue(data, key)) {
    // A missing key or text that is not a bool leaves the flag as it was, so the member's current
    // value serves as the default.
    if (const std::optional<bool> read = engine::TryParseBool(Drennic::TextOf(*value))) flag = *read;
  }
}

}  // namespace

void PersistantValues::Awake() {
  playerManager_ = engine::FindObjectOfType<SolvaneGames::Managers::PlayerManager>();
  userManager_ = engine::FindObjectOfType<UserManager>();
}

void PersistantValues::Start() { LoadPlayerPrefs(); }

// GetAccountData and SaveAccountData use the local user without a check of their own, so both must
// ask this first.
bool PersistantValues::HasAccountRecord() const {
  return userManager_ && Drennic::DrennicManager::isAuthenticated() && !userManager_->PlayerIsGuest();
}

void PersistantValues::LoadPlayerPrefs() {
  // Must come before the first-run save below, which writes the account too: saving first would
  // replace the stored bet and round with this component's defaults.
  GetAccountData();
  AimSensitivity = engine::Preferences::GetInt(kAimSensitivityKey, -1);
  // -1 stands for a key that was never stored. The first run then takes 3 and saves it, so the
  // next load finds 3.
  if (AimSensitivity == -1) {
    AimSensitivity = 3;
    SavePlayerPrefs();
  }
}

void PersistantValues::SavePlayerPrefs() {
  SaveAccountData();
  engine::Preferences::SetInt(kAimSensitivityKey, AimSensitivity);
}

void PersistantValues::GetAccountData() {
  if (!HasAccountRecord()) return;
  const Drennic::JsonTable& data = Drennic::DrennicManager::localUser()->customData;
  if (playerManager_) PlayerAccountBalance = playerManager_->credits();
  // A missing, unreadable, zero or negative bet reads as 10: "betAmountIndex" of 25 gives 25,
  // while 0 or -5 gives 10.
  BetPerLine = PositiveOr(data, "betAmountIndex", 10);
  CurrentPlayRound = PositiveOr(data, "CurrentPlayRound", 1);
  ReadFlag(data, "ShowBloodSpray", ShowBloodSpray);
  ReadFlag(data, "ShowScreenSpatter", ShowScreenSpatter);
  ActiveLines = 15;
}

void PersistantValues::SaveAccountData() {
  if (!HasAccountRecord()) return;
  const std::shared_ptr<Drennic::User> user = Drennic::DrennicManager::localUser();
  Drennic::JsonTable& data = user->customData;
  data["LinesSelected"] = 15;
  // The same limits as when reading, so no value is stored that GetAccountData would refuse: a bet
  // of 0 is written as 10, a round of 0 or -3 as 1.
  data["betAmountIndex"] = BetPerLine > 0 ? BetPerLine : 10;
  data["CurrentPlayRound"] = CurrentPlayRound < 2 ? 1 : CurrentPlayRound;
  // Stored as the words "true" and "false", which ReadFlag parses back.
  data["ShowBloodSpray"] = ShowBloodSpray ? "true" : "false";
  data["ShowScreenSpatter"] = ShowScreenSpatter ? "true" : "false";
  data["ShowAdOffers"] = nullptr;
  user->Update([](bool success, const std::string& error) {
    if (success) {
      engine::Log::Info("user.Update SUCCESS!");
    } else {
      engine::Log::Info("user.Update FAILED: {}", error);
    }
  });
  // The panel sits on the same object and reads PlayerAccountBalance back from this component. The
  // score is posted without waiting for the user's save to be answered.
  if (const engine::Ref<SocialManager> panel = sceneObject().GetComponent<SocialManager>()) panel->LeaderboardsPost();
}

// The fields keep their values until the next LoadPlayerPrefs, which finds no aim sensitivity and
// stores 3 again.
void PersistantValues::DeletePlayerPrefs() { engine::Preferences::DeleteAll(); }
