/*
 * Keeps the player's balance, counters and choices in step with the custom data of the signed-in
 * account. LoadPlayerData takes the account and copies its record into the fields; gameplay events
 * then change the fields, and the save methods write them back into the same in-memory record
 * before BeginSave sends it. CanSave guards each of those saves and also guarantees the pointers
 * they use without testing. The load must come first, since it sets the account and decides
 * whether the stored balance may be overwritten. The backend's answer returns through
 * OnSaveResult.
 */
#include "game/player_info.h"

#include <algorithm>

#include "action/actor_character_data.h"
#include "action/quarn_actor.h"
#include "backend/drennic_errors.h"
#include "backend/drennic_manager.h"
#include "backend/records/drennic_demo_user.h"
#include "engine/core/find.h"
#include "engine/core/log.h"
#include "engine/data/data_error.h"
#include "engine/data/json_record.h"
#include "engine/math/numeric_conversion.h"
#include "foundation/events/actor_events.h"
#include "foundation/events/game_events.h"
#include "game/localization/localization_manager.h"
#include "game/managers/player_manager.h"
#include "game/managers/user_manager.h"
#include "game/player/player_character.h"
#include "game/profile/profile_record.h"
#include "game/ui_helpers.h"

namespace SolvaneGames {

namespace Record = ProfileRecord;
using Events::GameEvents;
using KORVEX::Actors::ActorCharacterData;
using KORVEX::Actors::QuarnActor;

namespace {

constexpr std::int32_t kDefaultPayLinesIndex = 14;
constexpr std::int32_t kDefaultBetAmountIndex = 3;

// The stored form of the bet indices: a value that is not above 0 stands for the default.
std::int32_t PositiveOr(std::int32_t value, std::int32_t fallback) { return value > 0 ? value : fallback; }

// Keeps three states: a negative value becomes -1, 1 stays 1, and the rest, such as 0 or 7,
// becomes 0. The load passes -1 for a missing entry, so "not answered" stays distinct from a
// refusal.
std::int32_t RewardsOptInFrom(std::int32_t stored) {
  if (stored < 0) return -1;
  return stored == 1 ? 1 : 0;
}

bool FlagFrom(const Drennic::JsonTable& record, std::string_view key) { return Record::IntegerOr(record, key, 0) == 1; }

}  // namespace

void PlayerInfo::Awake() {
  playerManager = engine::FindObjectOfType<Managers::PlayerManager>();
  // A profile that is already registered keeps its place; this one registers only when there is
  // none.
  if (playerManager && !playerManager->playerInfo) playerManager->SetPlayerInfo(engine::Ref<PlayerInfo>(this));
  userManager = engine::FindObjectOfType<UserManager>();
}

void PlayerInfo::OnEnable() {
  Listen(true);
  // Runs on each enable, so stored preferences replace settings that were changed only in memory.
  LoadDeviceSettings();
}

void PlayerInfo::OnDisable() { Listen(false); }

void PlayerInfo::Listen(bool subscribe) {
  // One list serves both directions, so a channel added here is also removed on disable. The
  // lambda is generic because the channels carry different argument types.
  const auto hear = [this, subscribe](auto& channel, auto handler) {
    if (subscribe) {
      channel.Add(*this, handler);
    } else {
      channel.Remove(*this, handler);
    }
  };
  hear(GameEvents::Chance::increaseChanceEarnings, &PlayerInfo::OnChanceEarnings);
  hear(GameEvents::Gameplay::startNewGame, &PlayerInfo::OnStartNewGame);
  hear(GameEvents::Gameplay::increaseEnemyKills, &PlayerInfo::OnEnemyKill);
  hear(GameEvents::Gameplay::increaseActionEarnings, &PlayerInfo::OnActionEarnings);
  hear(GameEvents::Player::playerAttack, &PlayerInfo::OnPlayerAttack);
  hear(GameEvents::Player::scoreIncrease, &PlayerInfo::OnScoreIncrease);
  hear(GameEvents::Player::savePlayerData, &PlayerInfo::OnSavePlayerData);
  hear(GameEvents::Player::playerCreditsIncrease, &PlayerInfo::AddCredits);
  hear(GameEvents::Player::playerCreditsDecrease, &PlayerInfo::SubtractCredits);
  hear(ActorEvents::loadCharacterData, &PlayerInfo::OnLoadCharacterData);
}

void PlayerInfo::Update() {
  if (!lastSaveResult.empty()) lastSaveResult.clear();
}

void PlayerInfo::LoadPlayerData() {
  ShowLoginStatus("hint_loginLoadingPlayerData");
  if (!Drennic::DrennicManager::isAuthenticated()) return;
  user = Drennic::DrennicManager::localUser();
  // A reference, not a copy: removing keys here changes the account's own data, and the next save
  // sends it that way.
  Drennic::JsonTable& record = user->customData;
  Record::RemoveObsoleteKeys(record);

  const std::optional<std::string> storedName = Record::Text(record, Record::kScreenName);
  screenName = storedName && !storedName->empty() ? *storedName : user->userName;

  const Record::Integer coins = Record::ReadInteger(record, Record::kCoins);
  // Must be set anew on each load, because CanSave refuses for as long as it is true. A later load
  // that reads the balance lifts the block.
  storedBalanceUnreadable_ = coins.unreadable();
  if (storedBalanceUnreadable_) {
    engine::Log::Warning("The stored balance \"{}\" is not an integer; the profile is not saved until it loads",
                         Record::kCoins);
  }
  // With an unreadable balance this gives 0, which is only shown: the flag above keeps it from
  // being written over the stored value.
  credits = StoredBalance();

  playerInventoryString = Record::Text(record, Record::kInventory).value_or(std::string());
  if (playerManager)
    playerManager->rewardsOptInStatus = RewardsOptInFrom(Record::IntegerOr(record, Record::kRewardsOptIn, -1));
  ShowLoginStatus("hint_loginComplete");

  // A missing index reads as 0 and so becomes the default, 14 here and 3 for the bet amount; a
  // stored 7 stays 7.
  payLinesIndex = PositiveOr(Record::IntegerOr(record, Record::kPayLinesIndex, 0), kDefaultPayLinesIndex);
  betAmountIndex = PositiveOr(Record::IntegerOr(record, Record::kBetAmountIndex, 0), kDefaultBetAmountIndex);
  hasOptedToReview = FlagFrom(record, Record::kHasOptedToReview);
  hasOptedOutOfFeedback = FlagFrom(record, Record::kHasOptedOutOfFeedback);
  dateOfLastFeedBackOption = Record::Text(record, Record::kDateOfLastFeedBackOption);
}

bool PlayerInfo::SavePlayerData() {
  if (!CanSave()) return false;
  // The first save of a new account replaces whatever the balance was with the starting money. It
  // has to happen before WriteCoins, and the flag is cleared so that later saves keep what the
  // player has won or lost.
  if (userManager->isNewUser) {
    credits = playerManager->startingMoney;
    betAmountIndex = kDefaultBetAmountIndex;
    userManager->isNewUser = false;
  }
  Drennic::JsonTable& record = user->customData;
  Record::Write(record, Record::kScreenName, screenName);
  WriteCoins();
  Record::Write(record, Record::kRewardsOptIn, playerManager->rewardsOptInStatus);
  // The same mapping as in the load, so an index of 0 or less is stored as its default.
  Record::Write(record, Record::kPayLinesIndex, PositiveOr(payLinesIndex, kDefaultPayLinesIndex));
  Record::Write(record, Record::kBetAmountIndex, PositiveOr(betAmountIndex, kDefaultBetAmountIndex));
  return BeginSave();
}

bool PlayerInfo::SavePlayerCredits() {
  if (!CanSave()) return false;
  WriteCoins();
  return BeginSave();
}

std::optional<std::int32_t> PlayerInfo::UnsavedCredits() const {
  if (!CanSave()) return std::nullopt;
  // With 120 in the record, a balance of 150 gives 30 and one of 90 gives -30. The comparison is
  // with the in-memory record, which WriteCoins updates before sending, so a balance of 0 or more
  // shows no difference while its save is still pending.
  return engine::SaturatingSubtract(credits, StoredBalance());
}

std::int32_t PlayerInfo::StoredBalance() const {
  const Record::Integer coins = Record::ReadInteger(user->customData, Record::kCoins);
  // With starting money of 500, a record without a balance gives 500, a stored -20 gives 0 and a
  // stored 120 gives 120.
  if (!coins.present) return playerManager ? playerManager->startingMoney : 0;
  return std::max(coins.value.value_or(0), 0);
}

bool PlayerInfo::SaveCharacterData(const std::shared_ptr<ActorCharacterData>& data) {
  if (!data || !CanSave()) return false;
  Record::Write(user->customData, CHARACTER_FIELD_KEY, engine::ToJson(*data));
  return BeginSave();
}

bool PlayerInfo::UpdatePlayerRatingSettings() {
  if (!CanSave()) return false;
  Drennic::JsonTable& record = user->customData;
  Record::Write(record, Record::kHasOptedToReview, hasOptedToReview ? 1 : 0);
  Record::Write(record, Record::kHasOptedOutOfFeedback, hasOptedOutOfFeedback ? 1 : 0);
  Record::Write(record, Record::kDateOfLastFeedBackOption, dateOfLastFeedBackOption.value_or(std::string()));
  return BeginSave();
}

void PlayerInfo::LoadCharacterData(engine::Ref<QuarnActor> actor) {
  if (!actor) return;
  const std::string json = GetSerializedCharacter();
  // The template comes first and the stored JSON is laid over it, so fields the JSON does not
  // mention keep the template's values. The actor shares this object, so it sees the overwrite
  // too.
  std::shared_ptr<ActorCharacterData> character = CreateNewCharacterData(actor);
  actor->character = character;
  if (!json.empty()) {
    try {
      engine::FromJsonOverwrite(json, *character);
    } catch (const engine::DataError& error) {
      engine::Log::Warning("The stored character could not be read, a new one is used: {}", error.what());
    }
  }
  // Set after the overwrite, so the stored JSON has no say in which actor the character belongs
  // to, and before the event, whose listeners receive the finished character.
  character->actor = actor;
  GameEvents::Player::playerCharacterDataLoaded.Raise(character);
}

std::string PlayerInfo::GetSerializedCharacter() const {
  if (!Drennic::DrennicManager::isAuthenticated() || !user) return {};
  return Record::Text(user->customData, CHARACTER_FIELD_KEY).value_or(std::string());
}

std::shared_ptr<ActorCharacterData> PlayerInfo::CreateNewCharacterData(const engine::Ref<QuarnActor>& actor) const {
  // Without an actor the definition passed on is null.
  return NewPlayerCharacterData(actor ? actor->characterDefinition.get() : nullptr);
}

void PlayerInfo::ListenForSlotsRoundComplete(engine::Event<>& roundComplete) {
  roundComplete.Add(*this, &PlayerInfo::OnEventOnRoundComplete);
}

void PlayerInfo::OnEventOnRoundComplete() {
  // The round counts even when the save refuses, as it does for the guest. The count itself is not
  // among the values SavePlayerData writes.
  currentRound = engine::SaturatingAdd(currentRound, 1);
  SavePlayerData();
}

// Saturates instead of wrapping: 2147483600 plus 100 gives 2147483647, not a negative balance.
void PlayerInfo::AddCredits(std::int32_t amount) { credits = engine::SaturatingAdd(credits, amount); }

void PlayerInfo::SubtractCredits(std::int32_t amount) { credits = engine::SaturatingSubtract(credits, amount); }

bool PlayerInfo::CanSave() const {
  // The save methods dereference the account and both managers without further tests, so all of
  // them are required here.
  if (!user || !Drennic::DrennicManager::isAuthenticated() || !playerManager || !userManager) return false;
  // Tested before the balance, so the guest is refused without a warning.
  if (userManager->PlayerIsGuest()) return false;
  if (storedBalanceUnreadable_) {
    engine::Log::Warning("The profile is not saved: its stored balance could not be read");
    return false;
  }
  return true;
}

bool PlayerInfo::BeginSave() {
  Record::RemoveObsoleteKeys(user->customData);
  // The old outcome is reset before the call, so an answer that arrives during Update is not wiped
  // out.
  lastSaveResult.clear();
  lastSaveSuccess = -1;
  try {
    // The callback holds a Ref and tests it, because the answer can come after this component is
    // gone.
    user->Update([self = engine::Ref<PlayerInfo>(this)](bool success, const std::string& error) {
      if (self) self->OnSaveResult(success, error);
    });
  } catch (const Drennic::NotInitializedError& error) {
    // The send did not start, so the failure is recorded here for those who watch lastSaveSuccess.
    OnSaveResult(false, error.what());
    return false;
  }
  // True means only that the save was handed over; whether it succeeded is known once OnSaveResult
  // has run.
  return true;
}

void PlayerInfo::OnSaveResult(bool success, const std::string& error) {
  lastSaveSuccess = success ? 1 : 0;
  lastSaveResult = success ? std::string("user.Update SUCCESS!") : "user.Update FAILED: " + error;
}

void PlayerInfo::ShowLoginStatus(std::string_view termKey) const {
  if (userManager) SetLabel(userManager->LoginStatusText, Localized(termKey));
}

// Const, because it changes the account's record and not the profile's own fields.
void PlayerInfo::WriteCoins() const {
  // The demo user mirrors its coin count into the record; keep the two together.
  if (const auto demoUser = std::dynamic_pointer_cast<Drennic::DrennicDemoUser>(user)) {
    demoUser->SetCoins(credits);
  } else {
    Record::Write(user->customData, ProfileRecord::kCoins, credits);
  }
}

void PlayerInfo::OnChanceEarnings(int amount) { slotEarnings = engine::SaturatingAdd(slotEarnings, amount); }

void PlayerInfo::OnStartNewGame() {
  if (playerManager) playerManager->ResetGameData();
}

void PlayerInfo::OnEnemyKill() { enemyKills = engine::SaturatingAdd(enemyKills, 1); }

void PlayerInfo::OnActionEarnings(int amount) { actionEarnings = engine::SaturatingAdd(actionEarnings, amount); }

void PlayerInfo::OnPlayerAttack() { playerAttacks = engine::SaturatingAdd(playerAttacks, 1); }

// Unlike the integer counters this is a float, which holds whole points exactly only up to
// 16777216.
void PlayerInfo::OnScoreIncrease(int points) { score += static_cast<float>(points); }

}  // namespace SolvaneGames
