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

namespace engine {
class AudioMixer;
struct ConfigResponse;
}  // namespace engine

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
  // The life a player-driven character shows on the stat meters; the character writes both.
  std::int32_t health = 0;
  std::int32_t maxHealth = 0;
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

  // The mixer whose six parameters carry the channels' levels; none leaves only the levels.
  std::shared_ptr<engine::AudioMixer> audioMixer;
  enum class AudioChannel { Master, Action, Ambient, Casino, Music, UI };
  // The mute level; no level is ever below it.
  static constexpr float kMutedDecibels = -80.0f;

  // From the remote settings (see ApplyRemoteSettings); nothing reads them.
  bool rewardsVisible = false;
  std::int32_t productionVersion = 0;
  // Whether the remote production version is below this application's version.
  bool isBeta() const { return isBeta_; }

  // Loads the profile from the signed-in account's record, showing its progress in the login
  // manager's status text. Does nothing more while nobody is signed in.
  void LoadPlayerData();
  bool SavePlayerData();
  // "Coins" = the balance, then the save.
  bool SavePlayerCredits();
  // What the balance gained (or lost) since the record's balance was last loaded or saved; none
  // while the profile cannot be saved (nobody signed in, the guest, an unreadable balance).
  std::optional<std::int32_t> UnsavedCredits() const;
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

  // Reads the device settings from the local preferences and applies them. A sound toggle or
  // stick inversion whose text is neither true nor false takes its default, with a warning.
  void LoadDeviceSettings();

  // 30 × log10(value), never below the mute level, so a value of 0 or less mutes.
  static float CalculateVolume(float value);
  // The mixer parameter that carries the channel's level.
  static std::string_view MixerParameter(AudioChannel channel);
  // Each stores the channel's level for the slider value; the mixer parameter gets that level
  // while the channel's on flag is set, the mute level while it is not. Master is always on.
  // Neither the setters nor the toggles change an on flag or a setting.
  void SetVolume(AudioChannel channel, float value);
  void SetMasterVolume(float value) { SetVolume(AudioChannel::Master, value); }
  void SetActionVolume(float value) { SetVolume(AudioChannel::Action, value); }
  void SetAmbientVolume(float value) { SetVolume(AudioChannel::Ambient, value); }
  void SetCasinoVolume(float value) { SetVolume(AudioChannel::Casino, value); }
  void SetMusicVolume(float value) { SetVolume(AudioChannel::Music, value); }
  void SetUIVolume(float value) { SetVolume(AudioChannel::UI, value); }
  // The channel's mixer parameter = its level when `on`, else the mute level.
  void ToggleSound(AudioChannel channel, bool on);
  void ToggleActionSound(bool on) { ToggleSound(AudioChannel::Action, on); }
  void ToggleAmbientSound(bool on) { ToggleSound(AudioChannel::Ambient, on); }
  void ToggleCasinoSound(bool on) { ToggleSound(AudioChannel::Casino, on); }
  void ToggleMusic(bool on) { ToggleSound(AudioChannel::Music, on); }
  void ToggleUISound(bool on) { ToggleSound(AudioChannel::UI, on); }
  // The channel's slider value, its on flag and its level.
  float& VolumeSetting(AudioChannel channel);
  bool SoundEnabled(AudioChannel channel) const;
  float VolumeLevel(AudioChannel channel) const;

  // The handler of a completed remote-settings fetch; nothing subscribes it. It takes
  // "new_player_starting_coins" into the game settings and the player manager's starting money,
  // "rewards_visible" and "production_version" (dots removed, a whole number). A version that
  // does not read leaves productionVersion as it was and isBeta false, with a warning.
  void ApplyRemoteSettings(const engine::ConfigResponse& response);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void OnDestroy() override;

 private:
  // Adds the channel listeners, in their order, or removes them.
  void Listen(bool subscribe);
  bool CanSave() const;
  // Sends the record; false when the backend client cannot send yet.
  bool BeginSave();
  void OnSaveResult(bool success, const std::string& error);
  void ShowLoginStatus(std::string_view termKey) const;
  // The mixer parameter of the channel = `decibels`.
  void ApplyLevel(AudioChannel channel, float decibels) const;
  void WriteCoins() const;
  // The record's balance as a load takes it: absent is the starting money, below 0 is 0.
  std::int32_t StoredBalance() const;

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
  bool isBeta_ = false;
};

}  // namespace SolvaneGames
