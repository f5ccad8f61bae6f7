#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "game/profile/player_device_settings.h"

class UserManager;
namespace Drennic {
class User;
}
namespace KORVEX::Actors {
class ActorCharacterData;
class QuarnActor;
}  // namespace KORVEX::Actors
namespace SolvaneGames::Managers {
class PlayerManager;
}

namespace SolvaneGames {

// The player's profile: the one credit balance, the round's counters, the betting dialog's start
// indices, the rating prompt's choices and the device settings. It is stored in the custom data
// of the signed-in backend account and is the only listener of the two credit channels.
//
// Saves go only to an authenticated account that is not the guest, and only after the record's
// balance could be read: otherwise they refuse (false) and send nothing. A save sends the whole
// custom data; its outcome arrives in later frames in lastSaveSuccess and lastSaveResult.
class PlayerInfo : public engine::Behaviour, public PlayerDeviceSettings {
  ENGINE_COMPONENT(PlayerInfo)

 public:
  static constexpr std::string_view GAME_ID_PREFIX = "qrelt_";
  static constexpr std::string_view CHARACTER_FIELD_KEY = "qrelt_character";

  // Credits and counters saturate at the 32-bit limits; the balance may go below 0.
  std::int32_t credits = 0;
  float score = 0.0f;
  std::int32_t playerAttacks = 0;
  std::int32_t enemyKills = 0;
  std::int32_t actionEarnings = 0;
  std::int32_t slotEarnings = 0;
  std::int32_t currentRound = 0;
  std::int32_t payLinesIndex = 15;
  std::int32_t betAmountIndex = 3;
  bool hasOptedToReview = false;
  bool hasOptedOutOfFeedback = false;
  std::optional<std::string> dateOfLastFeedBackOption;
  std::string screenName;
  std::string playerInventoryString;
  // The signed-in account, taken at load.
  std::shared_ptr<Drennic::User> user;
  // -1 while a save is pending or none ran, 1 after a success, 0 after a failure.
  std::int32_t lastSaveSuccess = -1;
  // Cleared on the next frame.
  std::string lastSaveResult;
  engine::Ref<UserManager> userManager;
  engine::Ref<Managers::PlayerManager> playerManager;

  // Loads the profile from the signed-in account's record, showing its progress in the login
  // manager's status text. Does nothing more while nobody is signed in.
  void LoadPlayerData();
  bool SavePlayerData();
  // "Coins" = the balance, then the save.
  bool SavePlayerCredits();
  // Stores the character as JSON under CHARACTER_FIELD_KEY, then the save.
  bool SaveCharacterData(const std::shared_ptr<KORVEX::Actors::ActorCharacterData>& data);
  // Gives the actor a fresh copy of its character template, overwritten by the stored character's
  // fields, and raises playerCharacterDataLoaded with it.
  void LoadCharacterData(engine::Ref<KORVEX::Actors::QuarnActor> actor);
  // The stored character's JSON; empty when nobody is signed in or nothing is stored.
  std::string GetSerializedCharacter() const;
  std::shared_ptr<KORVEX::Actors::ActorCharacterData> CreateNewCharacterData(
      const engine::Ref<KORVEX::Actors::QuarnActor>& actor) const;
  // The rating prompt's three choices, then the save.
  bool UpdatePlayerRatingSettings();
  // Counts a completed slot round at each raise of the given event.
  void ListenForSlotsRoundComplete(engine::Event<>& roundComplete);
  void OnEventOnRoundComplete();

  void AddCredits(std::int32_t amount);
  void SubtractCredits(std::int32_t amount);
  void SetCredits(std::int32_t value) { credits = value; }
  void AssignBetAmount(std::int32_t index) { betAmountIndex = index; }
  std::int32_t GetRoundNumber() const { return currentRound; }
  void SetCurrentRound(std::int32_t value) { currentRound = value; }

  // Reads the device settings from the local preferences and applies them.
  void LoadDeviceSettings() {}

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  // Adds the channel listeners, in their order, or removes them.
  void Listen(bool subscribe);
  bool CanSave() const;
  // Sends the record; false when the backend client cannot send yet.
  bool BeginSave();
  void OnSaveResult(bool success, const std::string& error);
  void ShowLoginStatus(std::string_view termKey) const;
  void WriteCoins() const;

  void OnChanceEarnings(int amount);
  void OnStartNewGame();
  void OnEnemyKill();
  void OnActionEarnings(int amount);
  void OnPlayerAttack();
  void OnScoreIncrease(int points);
  void OnSavePlayerData() { SavePlayerData(); }
  void OnLoadCharacterData(engine::Ref<KORVEX::Actors::QuarnActor> actor) { LoadCharacterData(std::move(actor)); }

  // Set while the record's "Coins" could not be read, so no save overwrites it.
  bool storedBalanceUnreadable_ = false;
};

}  // namespace SolvaneGames
