/*
 * Runs the betting and paying side of one machine. Awake restores the bet and lines before Start
 * finds the player manager, so the balance reads 0 in between. The step methods move through the
 * bet table or the line count, tell the machine and save. placeBet raises the spin's cost as a
 * decrease; awardWin and awardBonus set queue and start a tween on countingQueue, whose end calls
 * pay, which raises the increase. queue holds a single amount, so a running count must end before
 * the next begins.
 */
#include "casino/slots/slot_credits.h"

#include <algorithm>

#include "casino/slots/slot.h"
#include "casino/slots/slot_lines.h"
#include "casino/slots/slot_wins.h"
#include "engine/core/find.h"
#include "engine/core/scene_object.h"
#include "engine/storage/preferences.h"
#include "foundation/events/game_events.h"
#include "game/managers/player_manager.h"
#include "game/settings/player_pref.h"

using SolvaneGames::Events::GameEvents;

namespace {

// At 0.05 s per credit a win of 40 or less takes 2 s, 50 takes 2.5 s and 60 or more takes 3 s; a
// bonus meets the same limits at 4000 and 6000 credits.
constexpr float kShortestCountUp = 2.0f;
constexpr float kLongestCountUp = 3.0f;
constexpr float kWinSecondsPerCredit = 0.05f;
constexpr float kBonusSecondsPerCredit = 0.0005f;

float CountUpTime(std::int32_t amount, float secondsPerCredit) {
  return std::clamp(static_cast<float>(amount) * secondsPerCredit, kShortestCountUp, kLongestCountUp);
}

}  // namespace

void SlotCredits::Start() { playerManager_ = engine::FindObjectOfType<SolvaneGames::Managers::PlayerManager>(); }

std::int32_t SlotCredits::balance() const { return playerManager_ ? playerManager_->credits() : 0; }

// Counts the whole pending win, the readout only the part shown: with a balance of 100 and a win
// of 40 half counted, this gives 140 and the readout 120.
std::int32_t SlotCredits::totalCredits() const { return balance() + queue; }

std::int32_t SlotCredits::totalCreditsReadout() const { return playerManager_ ? balance() + countingQueue : 0; }

std::int32_t SlotCredits::withdrawCredits() const { return balance(); }

int SlotCredits::lineCount() const { return slot ? static_cast<int>(slot->lines.size()) : 0; }

// Objects with the same name share one set of saved settings, and a renamed object no longer finds
// its own.
std::string SlotCredits::key(std::string_view suffix) const { return sceneObject().name() + std::string(suffix); }

void SlotCredits::log(std::string_view text) const {
  if (slot) slot->log(text);
}

void SlotCredits::logConfigError(std::string_view text) const {
  if (slot) slot->logConfigError(text);
}

void SlotCredits::restore() {
  slot = GetComponent<Slot>();
  if (!slot) return;
  auto& bets = slot->betsPerLine;
  const int betCount = static_cast<int>(bets.size());
  if (!persistant) {
    if (betPerLineDefaultIndex >= betCount || betPerLineDefaultIndex < 0) {
      logConfigError("Your machine default bet per line index is greater than the actual bets per line");
      return;
    }
    betPerLineIndex = betPerLineDefaultIndex;
    betPerLine = bets[static_cast<std::size_t>(betPerLineIndex)].value;
    return;
  }
  log("restoring slot settings");
  for (int i = 0; i < betCount; ++i) {
    bets[static_cast<std::size_t>(i)].canBet =
        PlayerPref::GetBool(key("_betsPerLine" + std::to_string(i)), bets[static_cast<std::size_t>(i)].canBet);
  }
  // An empty table would give the clamp below an upper bound of -1 and the modulo a divisor of 0.
  if (betCount == 0) return;
  betPerLineIndex = engine::Preferences::GetInt(key("_betPerLineIndex"), betPerLineIndex);
  // A table that shrank since the save: back to the default entry, then onto an enabled one.
  if (betPerLineIndex < 0 || betPerLineIndex >= betCount) {
    betPerLineIndex = std::clamp(betPerLineDefaultIndex, 0, betCount - 1);
  }
  // Bounded by the table's size, so a table with every bet disabled ends on the entry it began
  // with. With four entries, a disabled entry 3 leads on to entry 0.
  for (int tried = 0; tried < betCount && !bets[static_cast<std::size_t>(betPerLineIndex)].canBet; ++tried) {
    betPerLineIndex = (betPerLineIndex + 1) % betCount;
  }
  // The value is taken from the table, not from the saved bet, so a newly authored value applies.
  betPerLine = bets[static_cast<std::size_t>(betPerLineIndex)].value;
  // A saved 20 on a machine of 9 lines becomes 9; the inner max keeps the upper bound from falling
  // below 1.
  linesPlayed = std::clamp(engine::Preferences::GetInt(key("_linesPlayed"), linesPlayed), 1, std::max(lineCount(), 1));
}

void SlotCredits::save() const {
  engine::Preferences::SetInt(key("_betPerLineIndex"), betPerLineIndex);
  engine::Preferences::SetInt(key("_betPerLine"), betPerLine);
  engine::Preferences::SetInt(key("_linesPlayed"), linesPlayed);
  if (!slot) return;
  for (std::size_t i = 0; i < slot->betsPerLine.size(); ++i) {
    PlayerPref::SetBool(key("_betsPerLine" + std::to_string(i)), slot->betsPerLine[i].canBet);
  }
}

void SlotCredits::stepLines(int direction) {
  if (!slot) return;
  // A win display is ended first, and the state is then tested again so that the same call can go
  // on to step. In other states the count stays as it is and only the save runs.
  if (slot->state == SlotState::playingwins) {
    slot->setState(SlotState::ready);
    if (slot->refs.wins) slot->refs.wins->reset();
  }
  if (slot->state == SlotState::ready) {
    const int lines = std::max(lineCount(), 1);
    linesPlayed += direction;
    if (linesPlayed > lines) linesPlayed = 1;
    if (linesPlayed < 1) linesPlayed = lines;
    if (direction > 0) {
      slot->incrementedLinesPlayed(linesPlayed);
    } else {
      slot->decrementedLinesPlayed(linesPlayed);
    }
    if (slot->refs.lines) slot->refs.lines->displayLines(linesPlayed);
  }
  save();
}

void SlotCredits::stepBet(int direction) {
  if (!slot) return;
  // Unlike a change of lines, the last win's boxes stay until the next spin.
  if (slot->state == SlotState::playingwins) slot->setState(SlotState::ready);
  auto& bets = slot->betsPerLine;
  const int count = static_cast<int>(bets.size());
  // The loop below stops only on an enabled bet, so without one it would never end. An empty table
  // fails this test too, which keeps count from being a zero divisor.
  const bool anyEnabled = std::ranges::any_of(bets, &dUruz::BetsWrapper::canBet);
  if (slot->state == SlotState::ready && !anyEnabled) {
    logConfigError("ERROR: The bet table has no enabled bet.");
  } else if (slot->state == SlotState::ready) {
    do {
      // Adding count corrects the negative remainder of a step down: from entry 0 of 5, -1 % 5 is
      // -1, and (-1 + 5) % 5 is 4.
      betPerLineIndex = ((betPerLineIndex + direction) % count + count) % count;
    } while (!bets[static_cast<std::size_t>(betPerLineIndex)].canBet);
    betPerLine = bets[static_cast<std::size_t>(betPerLineIndex)].value;
    if (direction > 0) {
      slot->incrementedBet(betPerLine);
    } else {
      slot->decrementedBet(betPerLine);
    }
  }
  save();
}

void SlotCredits::betMaxPerLine() {
  if (!slot) return;
  const auto& bets = slot->betsPerLine;
  int best = -1;
  for (std::size_t i = 0; i < bets.size(); ++i) {
    // Compares values rather than relying on the table's order; of equal bets the first is kept.
    if (bets[i].canBet && (best < 0 || bets[i].value > bets[static_cast<std::size_t>(best)].value)) {
      best = static_cast<int>(i);
    }
  }
  if (best < 0) return;
  betPerLineIndex = best;
  betPerLine = bets[static_cast<std::size_t>(best)].value;
}

void SlotCredits::setBetEnabled(int index, bool enabled) {
  if (!slot || index < 0 || static_cast<std::size_t>(index) >= slot->betsPerLine.size()) return;
  slot->betsPerLine[static_cast<std::size_t>(index)].canBet = enabled;
  save();
}

bool SlotCredits::placeBet() {
  if (!canPlaceBet()) return false;
  // canPlaceBet counted the pending win, so that win must be paid before the bet is taken: a
  // balance of 3 with 10 pending covers a bet of 5 only as 13.
  finishCreditCount();
  totalIn += totalBet();
  GameEvents::Player::playerCreditsDecrease.Raise(totalBet());
  return true;
}

void SlotCredits::countUp(std::int32_t amount, float duration, bool bonus) {
  // The full amount is pending from the start, so it can be bet while the readout is still
  // counting. The callbacks test self because the tween may outlast this component.
  queue = amount;
  const engine::Ref<SlotCredits> self(*this);
  creditsTween = engine::Tweens::To([self] { return self ? self->countingQueue : 0; },
                                    [self](int value) {
                                      if (self) self->countingQueue = value;
                                    },
                                    amount, duration)
                     .OnComplete([self, bonus] {
                       if (self) self->pay(bonus);
                     });
}

void SlotCredits::awardWin(std::int32_t amount) {
  // Must come before lastWin changes, because pay reports the finished win to the machine with
  // lastWin.
  finishCreditCount();
  lastWin = amount;
  countUp(amount, CountUpTime(amount, kWinSecondsPerCredit), false);
  if (slot) slot->beginCreditWinCountOff(lastWin);
  totalOut += amount;
  save();
}

void SlotCredits::awardBonus(std::int32_t amount, bool addToTotalIn) {
  if (creditsTween.IsActive()) creditsTween.Complete();
  countUp(amount, CountUpTime(amount, kBonusSecondsPerCredit), true);
  if (slot) slot->beginCreditBonusCountOff(amount);
  if (addToTotalIn) totalOut += amount;
  save();
}

void SlotCredits::pay(bool bonus) {
  // The pending amounts are cleared before the raise, so a listener that reads the totals does not
  // count the win both there and in the balance.
  const std::int32_t paid = queue;
  queue = 0;
  countingQueue = 0;
  GameEvents::Player::playerCreditsIncrease.Raise(paid);
  if (!slot) return;
  if (bonus) {
    slot->completedBonusCreditCountOff();
  } else {
    slot->completedCreditCountOff(lastWin);
  }
}

void SlotCredits::finishCreditCount() {
  if (creditsTween.IsPlaying() && !creditsTween.IsComplete()) creditsTween.Complete();
}

void SlotCredits::depositCredits(std::int32_t deposit) {
  log("setting slot credits = " + std::to_string(deposit));
  GameEvents::Player::playerCreditsIncrease.Raise(deposit);
}

void SlotCredits::setCredits(std::int32_t creds) {
  log("setting credits = " + std::to_string(creds));
  // A machine loaded this frame has not started yet, and the balance is the player's all the same.
  const engine::Ref<SolvaneGames::Managers::PlayerManager> manager =
      playerManager_ ? playerManager_ : engine::FindObjectOfType<SolvaneGames::Managers::PlayerManager>();
  if (manager) manager->SetCurrentCredits(creds);
}
