#pragma once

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
  // Counted in frame time: while the board's request is in flight, the game paces each frame to
  // at least its frame step even when it runs fast, so this never runs out before the server
  // could answer.
  float rowsAskedAt_ = 0.0F;
  int framesWaited_ = 0;
};
