#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/component_type.h"
#include "engine/core/ref.h"
#include "engine/fx/tween.h"

namespace SolvaneGames::Managers {
class PlayerManager;
}
class Slot;

// The slot machine's credit keeper. The machine has no balance of its own: it reads the player's
// balance through the player manager and moves it only through the credit channels. It steps the
// bet and the lines through the machine's table, takes a spin's bet, counts a win up and then
// pays it, and saves the bet settings under the machine's object name.
class SlotCredits : public engine::Behaviour {
  ENGINE_COMPONENT(SlotCredits)

 public:
  // Restore the saved bet settings at creation.
  bool persistant = true;
  // The bet table entry used when not restoring.
  std::int32_t betPerLineDefaultIndex = 0;
  std::int32_t betPerLineIndex = 0;
  // The win being counted up, not yet paid into the balance.
  std::int32_t queue = 0;
  // The part of that win shown so far.
  std::int32_t countingQueue = 0;
  std::int32_t lastWin = 0;
  std::int32_t betPerLine = 1;
  std::int32_t linesPlayed = 1;
  // Credits bet on this machine since it was created.
  std::int32_t totalIn = 0;
  // Credits won on this machine since it was created.
  std::int32_t totalOut = 0;
  // The running count-up.
  engine::Tween creditsTween;
  engine::Ref<Slot> slot;

  void Awake() override { restore(); }
  void Start() override;

  // What the player may bet: the balance (0 with no player manager) and a win still counting up.
  std::int32_t totalCredits() const;
  // What the readout shows: the balance and the part of the win counted so far; 0 with no player
  // manager.
  std::int32_t totalCreditsReadout() const;
  std::int32_t totalBet() const { return betPerLine * linesPlayed; }
  bool canPlaceBet() const { return totalCredits() >= totalBet(); }
  std::int32_t withdrawCredits() const;

  void incLinesPlayed() { stepLines(+1); }
  void decLinesPlayed() { stepLines(-1); }
  void incBetPerLine() { stepBet(+1); }
  void decBetPerLine() { stepBet(-1); }
  // The enabled bet of greatest value, in any state; nothing is raised or saved.
  void betMaxPerLine();
  void enableBet(int index) { setBetEnabled(index, true); }
  void disableBet(int index) { setBetEnabled(index, false); }

  // Takes a spin's bet, paying a running count-up first; false, and nothing changes, when the
  // balance cannot cover it.
  bool placeBet();
  // Counts the win up over 2 to 3 seconds and then pays it.
  void awardWin(std::int32_t amount);
  void awardBonus(std::int32_t amount, bool addToTotalIn);
  // A running count-up jumps to its end and pays.
  void finishCreditCount();
  void depositCredits(std::int32_t deposit);
  // Sets the balance directly; a negative value sets 0. Before the keeper starts it reaches the
  // first player manager of the loaded scenes.
  void setCredits(std::int32_t creds);
  // Reads the saved settings back, kept inside the bet table and the lines.
  void restore();
  void save() const;

  const engine::Ref<SolvaneGames::Managers::PlayerManager>& playerManager() const { return playerManager_; }

 private:
  void stepLines(int direction);
  void stepBet(int direction);
  void setBetEnabled(int index, bool enabled);
  void countUp(std::int32_t amount, float duration, bool bonus);
  void pay(bool bonus);
  std::int32_t balance() const;
  int lineCount() const;
  std::string key(std::string_view suffix) const;
  void log(std::string_view text) const;
  void logConfigError(std::string_view text) const;

  engine::Ref<SolvaneGames::Managers::PlayerManager> playerManager_;
};
