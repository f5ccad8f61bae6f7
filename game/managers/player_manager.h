#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"

class PlayerController;
class UserManager;
namespace engine {
class Toggle;
class ToggleGroup;
}  // namespace engine
namespace KORVEX::Actors {
class QuarnActor;
}
namespace SolvaneGames {
class PlayerInfo;
}

namespace SolvaneGames::Managers {

// The persistent holder of the player's profile and actor. The balance belongs to the profile;
// this manager reads it and sets it directly, everything else goes through the credit channels.
class PlayerManager : public engine::Behaviour {
  ENGINE_COMPONENT(PlayerManager)

 public:
  // The amounts an insert-credits button adds.
  enum class CurrencyDenomination : std::int32_t {
    One = 1,
    Five = 5,
    Ten = 10,
    Twenty = 20,
    Fifty = 50,
    OneHundred = 100
  };

  bool dontDestroyOnLoad = true;
  engine::Ref<PlayerInfo> playerInfo;
  // The balance of a new player.
  std::int32_t startingMoney = 10000;

  engine::Ref<KORVEX::Actors::QuarnActor> actor;
  engine::Ref<PlayerController> playerController;
  // -1 not answered, 0 no, 1 yes.
  std::int32_t rewardsOptInStatus = -1;
  std::int32_t currentRewardPoints = 0;
  // The betting dialog's last choices; -1 until one is made.
  std::int32_t slotBetIndex = -1;
  std::int32_t paylinesIndex = -1;
  std::int32_t pokerBet = -1;
  engine::Ref<UserManager> userManager;

  // The profile's balance; 0 without a profile.
  std::int32_t credits() const;
  // Raise the credit channels; a negative amount is raised as 0.
  void AddCredits(std::int32_t value);
  void SubtractCredits(std::int32_t value);
  // A negative value stores 0; nobody is notified.
  void SetCurrentCredits(std::int32_t value);
  bool SavePlayerCredits();
  // Saves the scene's player character (when there is one) and the profile.
  void SavePlayerCharacter();
  // Clears the round's counters of the profile and the actor's character score; the balance stays.
  void ResetGameData();
  // Copies the balance into the actor's character once, as every frame does.
  void CashOut();
  void SetPlayerActor(engine::Ref<KORVEX::Actors::QuarnActor> playerActor) { actor = playerActor; }
  void SetPlayerController(engine::Ref<PlayerController> controller) { playerController = controller; }
  void SetPlayerInfo(engine::Ref<PlayerInfo> profile) { playerInfo = profile; }
  // The slot dialog (it holds a rich-text drop-down for the pay lines) caches the bet toggle and
  // the pay lines; the video poker dialog only its bet toggle.
  void CacheBet(const engine::Ref<engine::ToggleGroup>& toggleGroup);
  // The toggles on the group's object and its active descendants, in hierarchy order: the bet
  // toggles as the betting dialog counts them.
  static std::vector<engine::Ref<engine::Toggle>> BetToggles(const engine::Ref<engine::ToggleGroup>& toggleGroup);
  // The index among BetToggles of the first toggle that is on; -1 when none is.
  static std::int32_t ActiveToggle(const engine::Ref<engine::ToggleGroup>& toggleGroup);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnRegisterPlayer(engine::Ref<KORVEX::Actors::QuarnActor> registered) { actor = registered; }
  void OnGameOver();
};

}  // namespace SolvaneGames::Managers
