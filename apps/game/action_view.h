#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"

class WatchedComponents;

namespace KORVEX::Actors {
class QuarnActor;
}
namespace SolvaneGames {
class GameOverScreen;
}

// Prints the action round as a player sees it: each kill with its victim, its killer and what
// it paid (credits, action earnings and chance games), each chance spin a kill sets off (the
// slots view prints its grid and wins), the on-screen messages of the pick-ups, the player's
// deaths and respawns (with the lives left), and the round summary's counts and bonuses. The
// balance is the session's own line.
class ActionView {
 public:
  explicit ActionView(std::FILE* out);
  ~ActionView();
  ActionView(const ActionView&) = delete;
  ActionView& operator=(const ActionView&) = delete;

  // After each frame.
  void Observe();

 private:
  using ActorRef = engine::Ref<KORVEX::Actors::QuarnActor>;

  // One death and what was raised while the game answered it.
  struct Kill {
    std::string victim;
    std::string killer;
    bool player = false;
    bool wasDead = false;
    std::int32_t credits = 0;
    std::int32_t earnings = 0;
    int chanceGames = 0;
  };

  // The first and the last of the kill channel's listeners: what the listeners between them
  // pay belongs to that kill.
  void OnKillStarts(ActorRef victim, ActorRef killer);
  void OnKillAnswered(ActorRef victim, ActorRef killer);
  // The kill whose answer is being raised; none between answers.
  Kill* Answering();
  void ObserveSummary();
  void Print(std::string_view text) const;

  std::FILE* out_;
  WatchedComponents& watched_;
  std::vector<Kill> kills_;
  // Where in `kills_` the answers being raised are; a kill inside another's answer nests.
  std::vector<std::size_t> answering_;
  std::vector<std::string> messages_;
  std::vector<std::string> respawns_;
  bool chanceSpin_ = false;
  engine::Ref<SolvaneGames::GameOverScreen> summary_;
  bool summaryShown_ = false;
  // The highest each bonus showed: they count down again as they are paid.
  std::array<float, 3> bonuses_{};
};
