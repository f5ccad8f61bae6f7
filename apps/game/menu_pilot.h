#pragma once

#include <chrono>

// Plays the main menu for the player once the login is done: it opens the leaderboard, waits a
// while for its rows, presses start, then the betting panel's play button (picking the first bet
// when none is chosen), and waits for the game scene. It presses what a player would press.
class MenuPilot {
 public:
  enum class Outcome { Playing, ReachedGame };

  // After each frame.
  Outcome Act();

 private:
  enum class Step { OpenLeaderboard, WaitForRows, StartGame, PlayBet, WaitForGame };

  Step step_ = Step::OpenLeaderboard;
  // The board's reply takes network time, which frames played as fast as they can do not measure.
  std::chrono::steady_clock::time_point rowsAskedAt_;
  int framesWaited_ = 0;
};
