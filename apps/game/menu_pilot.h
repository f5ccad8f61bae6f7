#pragma once

// Plays the main menu for the player once the login is done, as the start of the road: it opens
// the leaderboard and waits a while for its rows. The modes then play from the menu.
class MenuPilot {
 public:
  enum class Outcome { Playing, Done };

  // After each frame.
  Outcome Act();

 private:
  enum class Step { OpenLeaderboard, WaitForRows, Done };

  Step step_ = Step::OpenLeaderboard;
  // Counted in frame time: while the board's request is in flight, the game paces each frame to
  // at least its frame step even when it runs fast, so this never runs out before the server
  // could answer.
  float rowsAskedAt_ = 0.0F;
};
